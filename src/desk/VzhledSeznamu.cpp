/*
 * Gives a QTableView of records its look, shares out its column widths and makes Home and End move
 * by rows. NastavSirkySloupcu stores a minimum width and a content kind for each column, and until
 * it does RozdelMisto leaves the widths alone. RozdelMisto starts from those minimums and hands
 * the viewport's spare width to the text columns; model changes reach it through a queued call, a
 * viewport resize directly.
 */
#include "desk/VzhledSeznamu.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <algorithm>

namespace {

// The samples are only measured, by SirkaBunky; Text has none, so such a column may end up
// narrower than its texts.
QString TypickaHodnota(CVzhledSeznamu::EObsah eObsah) {
    switch (eObsah) {
    case CVzhledSeznamu::EObsah::Kod:
        return QStringLiteral("KN0123");
    case CVzhledSeznamu::EObsah::Datum:
        return QStringLiteral(" 17. 1.2027");
    case CVzhledSeznamu::EObsah::Cislo:
        return QStringLiteral("888");
    case CVzhledSeznamu::EObsah::Text:
        break;
    }
    return {};
}

} // namespace

CVzhledSeznamu::CVzhledSeznamu(QTableView* pPohled)
    : QObject(pPohled)
    , m_pPohled(pPohled) {
    pPohled->setSelectionBehavior(QAbstractItemView::SelectRows);
    pPohled->setSelectionMode(QAbstractItemView::SingleSelection);
    pPohled->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pPohled->setShowGrid(true);
    pPohled->setWordWrap(false);
    pPohled->setTabKeyNavigation(false);
    QHeaderView* pRadky = pPohled->verticalHeader();
    pRadky->hide();
    pRadky->setSectionResizeMode(QHeaderView::Fixed);
    pRadky->setDefaultSectionSize(pPohled->fontMetrics().height() + 4);
    // The view measures a column over a thousand rows by default, reading each: the rows on
    // the screen are what is measured here.
    pRadky->setResizeContentsPrecision(0);
    QHeaderView* pZahlavi = pPohled->horizontalHeader();
    pZahlavi->setHighlightSections(false);
    pZahlavi->setSectionsClickable(true);
    // A stretched last section would take the spare width itself, which RozdelMisto is to share
    // among the text columns.
    pZahlavi->setStretchLastSection(false);
    pZahlavi->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(pZahlavi, &QHeaderView::sectionClicked, this, [this](int nSloupec) {
        if (m_pPohled->model() != nullptr) {
            m_pPohled->model()->sort(nSloupec, Qt::AscendingOrder);
        }
    });
    // The signal comes for widths set by code as well as for a dragged border; m_bNastavuji marks
    // those RozdelMisto sets itself. Nothing clears m_bUzivatelskeSirky again.
    connect(pZahlavi, &QHeaderView::sectionResized, this, [this] {
        if (!m_bNastavuji && !m_minima.isEmpty()) {
            m_bUzivatelskeSirky = true;
        }
    });
    pPohled->installEventFilter(this);
    pPohled->viewport()->installEventFilter(this);
    if (QAbstractItemModel* pModel = pPohled->model()) {
        connect(pModel, &QAbstractItemModel::modelReset, this, &CVzhledSeznamu::Naplanuj);
        connect(pModel, &QAbstractItemModel::layoutChanged, this, &CVzhledSeznamu::Naplanuj);
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CVzhledSeznamu::Naplanuj);
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CVzhledSeznamu::Naplanuj);
        connect(pModel, &QAbstractItemModel::dataChanged, this, &CVzhledSeznamu::Naplanuj);
    }
}

// Later, once the rows are in and the events of the change are over; a list being destroyed
// empties its model, and by then its look is gone with it and nothing is called.
void CVzhledSeznamu::Naplanuj() {
    // One pending call serves a whole burst: fifty rowsInserted signals in a row queue a single
    // RozdelMisto.
    if (!m_bNaplanovano) {
        m_bNaplanovano = true;
        QMetaObject::invokeMethod(this, &CVzhledSeznamu::RozdelMisto, Qt::QueuedConnection);
    }
}

void CVzhledSeznamu::NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce) {
    m_minima.clear();
    m_obsahy.clear();
    QHeaderView* pZahlavi = m_pPohled->horizontalHeader();
    int nSloupec = 0;
    int nCelkem = 0;
    for (const SSloupec& sloupec : sloupce) {
        // The largest need wins: 60 asked for, a heading of 48 and a sample of 72 give a minimum
        // of 72.
        int nSirka = std::max(sloupec.nSirka, pZahlavi->sectionSizeHint(nSloupec++));
        if (sloupec.eObsah != EObsah::Text) {
            nSirka = std::max(nSirka, SirkaBunky(TypickaHodnota(sloupec.eObsah)));
        }
        m_minima.append(nSirka);
        m_obsahy.append(sloupec.eObsah);
        nCelkem += nSirka;
    }
    // The scroll bar is counted even while hidden: minimums of 300, a bar of 16 and a frame of 1
    // give 318.
    m_pPohled->setMinimumWidth(nCelkem + m_pPohled->verticalScrollBar()->sizeHint().width() +
                               2 * m_pPohled->frameWidth());
    RozdelMisto();
}

void CVzhledSeznamu::RozdelMisto() {
    // Cleared before the early return, or Naplanuj would see a call still pending and never queue
    // another.
    m_bNaplanovano = false;
    if (m_minima.isEmpty() || m_bUzivatelskeSirky) {
        return;
    }
    const auto nSloupcu = m_minima.size();
    // Starting from the minimums and not from the present widths lets columns shrink again when
    // the list does.
    QList<int> sirky = m_minima;
    // A hidden list's viewport has no width of its own yet; it shares when shown.
    int nVolno = m_pPohled->isVisible() ? m_pPohled->viewport()->width() : 0;
    for (int nMinimum : m_minima) {
        nVolno -= nMinimum;
    }
    // The table's own measure of the visible rows (protected in QTableView).
    const QAbstractItemView* pMereni = m_pPohled;
    QList<int> chybi(nSloupcu, 0);
    int nChybiCelkem = 0;
    int nTextovych = 0;
    // With nVolno at zero or below nothing is measured, and the bare minimums are applied.
    for (qsizetype i = 0; i < nSloupcu && nVolno > 0; ++i) {
        if (m_obsahy.at(i) == EObsah::Text) {
            ++nTextovych;
            chybi[i] = std::max(0, pMereni->sizeHintForColumn(static_cast<int>(i)) - sirky.at(i));
            nChybiCelkem += chybi.at(i);
        }
    }
    if (nVolno > 0 && nTextovych > 0) {
        if (nChybiCelkem >= nVolno) {
            int nRozdano = 0;
            qsizetype nPosledni = 0;
            for (qsizetype i = 0; i < nSloupcu; ++i) {
                if (chybi.at(i) > 0) {
                    // Rounded down, so the shares never exceed the room: 100 free pixels for
                    // columns missing 150 and 50 give 75 and 25. The product is 64-bit against
                    // overflow.
                    const int nDil =
                        static_cast<int>(static_cast<qint64>(nVolno) * chybi.at(i) / nChybiCelkem);
                    sirky[i] += nDil;
                    nRozdano += nDil;
                    nPosledni = i;
                }
            }
            // Pixels lost to rounding go to the last column served: 100 over three equal misses
            // gives 33, 33 and 34.
            sirky[nPosledni] += nVolno - nRozdano;
        } else {
            // Every text fits: what is left is shared by the text columns alike, so no empty
            // strip stays at the right and the last column is not made special.
            const int nZbyva = nVolno - nChybiCelkem;
            int nPoradi = 0;
            for (qsizetype i = 0; i < nSloupcu; ++i) {
                if (m_obsahy.at(i) == EObsah::Text) {
                    // The first text columns take the remainder a pixel each: 11 left for three
                    // gives 4, 4 and 3 on top of what each misses.
                    sirky[i] += chybi.at(i) + nZbyva / nTextovych +
                                (nPoradi++ < nZbyva % nTextovych ? 1 : 0);
                }
            }
        }
    }
    // setColumnWidth emits sectionResized at once; without the flag the first sharing would pass
    // for a drag and stop all later ones.
    m_bNastavuji = true;
    for (qsizetype i = 0; i < nSloupcu; ++i) {
        m_pPohled->setColumnWidth(static_cast<int>(i), sirky.at(i));
    }
    m_bNastavuji = false;
}

int CVzhledSeznamu::SirkaBunky(const QString& strText) const {
    // The options the view's delegate measures a cell with.
    QStyleOptionViewItem volby;
    volby.initFrom(m_pPohled);
    volby.widget = m_pPohled;
    volby.font = m_pPohled->font();
    volby.fontMetrics = QFontMetrics(volby.font);
    volby.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    volby.features |= QStyleOptionViewItem::HasDisplay;
    volby.text = strText;
    // The grid line is drawn within the column's width, so the text needs one pixel more.
    const int nMrizka = m_pPohled->showGrid() ? 1 : 0;
    return m_pPohled->style()
               ->sizeFromContents(QStyle::CT_ItemViewItem, &volby, QSize(), m_pPohled)
               .width() +
           nMrizka;
}

bool CVzhledSeznamu::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pPohled->viewport() && pUdalost->type() == QEvent::Resize) {
        RozdelMisto();
    } else if (pObjekt == m_pPohled && pUdalost->type() == QEvent::KeyPress) {
        auto* pKlavesa = static_cast<QKeyEvent*>(pUdalost);
        // Home and End on the keypad carry KeypadModifier and must act alike. Ctrl is kept, so
        // Ctrl+Home fails the test below and goes on to the view.
        const Qt::KeyboardModifiers modifikatory = pKlavesa->modifiers() & ~Qt::KeypadModifier;
        if ((pKlavesa->key() == Qt::Key_Home || pKlavesa->key() == Qt::Key_End) &&
            (modifikatory & ~Qt::ShiftModifier) == Qt::NoModifier) {
            PrejdiNaKraj(pKlavesa->key() == Qt::Key_End, modifikatory & Qt::ShiftModifier);
            return true;
        }
    }
    return QObject::eventFilter(pObjekt, pUdalost);
}

// The view itself moves within the row on Home and End; rows are what a list of records lists.
void CVzhledSeznamu::PrejdiNaKraj(bool bKonec, bool bRozsirit) {
    const QAbstractItemModel* pModel = m_pPohled->model();
    if (pModel == nullptr || pModel->rowCount() == 0) {
        return;
    }
    const QModelIndex aktualni = m_pPohled->currentIndex();
    const int nSloupec = aktualni.isValid() ? aktualni.column() : 0;
    const int nCil = bKonec ? pModel->rowCount() - 1 : 0;
    const QModelIndex cil = pModel->index(nCil, nSloupec);
    QItemSelectionModel* pVyber = m_pPohled->selectionModel();
    // Under SingleSelection, which the constructor sets, Shift makes no difference and the target
    // row alone is selected.
    if (bRozsirit && aktualni.isValid() &&
        m_pPohled->selectionMode() != QAbstractItemView::SingleSelection) {
        // From row 7 of 20, End spans rows 7 to 19 and Home rows 0 to 7.
        const int nOd = std::min(aktualni.row(), nCil);
        const int nDo = std::max(aktualni.row(), nCil);
        pVyber->select(QItemSelection(pModel->index(nOd, 0), pModel->index(nDo, 0)),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The range is already selected; ClearAndSelect here would replace it with the target row
        // alone.
        pVyber->setCurrentIndex(cil, QItemSelectionModel::NoUpdate);
    } else {
        pVyber->setCurrentIndex(cil,
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_pPohled->scrollTo(cil);
}
