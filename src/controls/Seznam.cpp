/*
 * A table view for lists of records that shares its width among its columns and works by whole
 * rows. NastavSirkySloupcu sets the least widths and the kinds of the columns, and until then no
 * sharing takes place. Changes of the model, the font or the style and each showing of the list go
 * through Naplanuj, which forgets the measured rows and queues RozdelMisto; a resize of the
 * viewport calls RozdelMisto at once and keeps them. RozdelMisto asks PotrebaTextu for the widths
 * of the texts in view and gives the spare room to the text columns, until the user drags a
 * column.
 */
#include "controls/Seznam.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <algorithm>
#include <cmath>

namespace {

// A sample whose measured width becomes the floor of a column with values of predictable length.
// Text has no sample, since its columns take their width from the rows in view.
QString TypickaHodnota(CSeznam::EObsah eObsah) {
    switch (eObsah) {
    case CSeznam::EObsah::Kod:
        return QStringLiteral("KN0123");
    case CSeznam::EObsah::Datum:
        return QStringLiteral(" 17. 1.2027");
    case CSeznam::EObsah::Cislo:
        return QStringLiteral("888");
    case CSeznam::EObsah::Text:
        break;
    }
    return {};
}

// A label's text as it is read out: the mnemonic's "&" goes, "&&" stands for one "&".
QString BezMnemoniky(const QString& strText) {
    QString strBez;
    for (qsizetype i = 0; i < strText.size(); ++i) {
        // The increment steps over the "&" to the character after it, which is then copied
        // unexamined: "&Jméno" gives "Jméno", "A && B" gives "A & B", and a lone "&" at the end is
        // dropped.
        if (strText.at(i) == u'&' && ++i == strText.size()) {
            break;
        }
        strBez.append(strText.at(i));
    }
    return strBez;
}

} // namespace

// Rows get one fixed height from the font, so it has to be set again when the font changes;
// changeEvent does that.
CSeznam::CSeznam(QWidget* pParent)
    : QTableView(pParent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    QHeaderView* pRadky = verticalHeader();
    pRadky->hide();
    pRadky->setSectionResizeMode(QHeaderView::Fixed);
    pRadky->setDefaultSectionSize(fontMetrics().height() + 4);
    QHeaderView* pZahlavi = horizontalHeader();
    pZahlavi->setHighlightSections(false);
    pZahlavi->setSectionsClickable(true);
    pZahlavi->setStretchLastSection(false);
    pZahlavi->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Each click asks the model for ascending order, a second one on the same column included.
    connect(pZahlavi, &QHeaderView::sectionClicked, this, [this](int nSloupec) {
        if (model() != nullptr) {
            model()->sort(nSloupec, Qt::AscendingOrder);
        }
    });
    // A resize counts as the user's only when RozdelMisto is not setting the widths itself and the
    // minima are known; the resizes while the columns are first being set up would otherwise stop
    // the sharing before it began.
    connect(pZahlavi, &QHeaderView::sectionResized, this, [this] {
        if (!m_bNastavuji && !m_minima.isEmpty()) {
            m_bUzivatelskeSirky = true;
        }
    });
}

// The connections to the previous model are cut by their stored handles, because that model may
// live on and would keep scheduling layouts here. A null model leaves the list without connections
// and schedules nothing.
void CSeznam::setModel(QAbstractItemModel* pModel) {
    for (const QMetaObject::Connection& spojeni : std::as_const(m_spojeniModelu)) {
        disconnect(spojeni);
    }
    m_spojeniModelu.clear();
    QTableView::setModel(pModel);
    if (pModel == nullptr) {
        return;
    }
    m_spojeniModelu = {
        connect(pModel, &QAbstractItemModel::modelReset, this, &CSeznam::Naplanuj),
        connect(pModel, &QAbstractItemModel::layoutChanged, this, &CSeznam::Naplanuj),
        connect(pModel, &QAbstractItemModel::rowsInserted, this, &CSeznam::Naplanuj),
        connect(pModel, &QAbstractItemModel::rowsRemoved, this, &CSeznam::Naplanuj),
        connect(pModel, &QAbstractItemModel::dataChanged, this, &CSeznam::Naplanuj),
    };
    Naplanuj();
}

// A list being destroyed may still empty its model; the queued call dies with the list.
void CSeznam::Naplanuj() {
    // An end before the start marks the measured range as empty, which makes PotrebaTextu drop its
    // widths and measure anew.
    m_nZmerenoOd = 0;
    m_nZmerenoDo = -1;
    // A burst of signals, such as many single insertions, ends in one layout: the flag stays set
    // until RozdelMisto runs.
    if (!m_bNaplanovano) {
        m_bNaplanovano = true;
        QMetaObject::invokeMethod(this, &CSeznam::RozdelMisto, Qt::QueuedConnection);
    }
}

// A column's minimum is the largest of the width asked for, the header's own hint and, for columns
// other than text, the width of the sample value. The two lists are filled together and share the
// column index.
void CSeznam::NastavSirkySloupcu(const QList<SSloupec>& sloupce) {
    m_minima.clear();
    m_obsahy.clear();
    int nSloupec = 0;
    int nCelkem = 0;
    for (const SSloupec& sloupec : sloupce) {
        int nSirka = std::max(sloupec.nSirka, horizontalHeader()->sectionSizeHint(nSloupec++));
        if (sloupec.eObsah != EObsah::Text) {
            nSirka = std::max(nSirka, SirkaBunky(TypickaHodnota(sloupec.eObsah)));
        }
        m_minima.append(nSirka);
        m_obsahy.append(sloupec.eObsah);
        nCelkem += nSirka;
    }
    // The form's own minimum stays where it asks for more.
    setMinimumWidth(std::max(minimumWidth(),
                             nCelkem + verticalScrollBar()->sizeHint().width() + 2 * frameWidth()));
    RozdelMisto();
}

int CSeznam::MinimalniSirka(int nSloupec) const {
    return m_minima.value(nSloupec);
}

void CSeznam::RozdelMisto() {
    // Cleared before the early returns, or a call that had nothing to lay out would block every
    // later Naplanuj.
    m_bNaplanovano = false;
    // Columns without a stored minimum are left alone, and minima beyond the model's columns are
    // ignored.
    const int nSloupcu = model() == nullptr
                             ? 0
                             : std::min(static_cast<int>(m_minima.size()), model()->columnCount());
    if (nSloupcu == 0 || m_bUzivatelskeSirky) {
        return;
    }
    QList<int> sirky = m_minima.mid(0, nSloupcu);
    // A hidden list's viewport has no width of its own yet; it shares when shown.
    int nVolno = isVisible() ? viewport()->width() : 0;
    for (int nSirka : std::as_const(sirky)) {
        nVolno -= nSirka;
    }
    if (nVolno > 0) {
        // What each text column misses to show the texts in view whole.
        const QList<int>& potreby = PotrebaTextu(nSloupcu);
        QList<int> chybi(nSloupcu, 0);
        int nChybiCelkem = 0;
        int nTextovych = 0;
        for (int i = 0; i < nSloupcu; ++i) {
            if (m_obsahy.at(i) == EObsah::Text) {
                ++nTextovych;
                chybi[i] = std::max(0, potreby.at(i) - sirky.at(i));
                nChybiCelkem += chybi.at(i);
            }
        }
        // Reached with positive room only, so the total missing is above zero here and can be
        // divided by.
        if (nChybiCelkem >= nVolno) {
            // In proportion to what each misses; what the division leaves goes a pixel each
            // to the first columns that still miss some, so none gets more than it needs.
            int nRozdano = 0;
            // With 100 pixels free and 70, 50 and 30 missing, the shares are 46, 33 and 20,
            // together 99; the loop below gives the last pixel to the first column, which ends
            // with 47. The 64-bit product keeps the multiplication from overflowing.
            for (int i = 0; i < nSloupcu; ++i) {
                const int nDil =
                    static_cast<int>(static_cast<qint64>(nVolno) * chybi.at(i) / nChybiCelkem);
                sirky[i] += nDil;
                chybi[i] -= nDil;
                nRozdano += nDil;
            }
            // One pass is enough: rounding down loses less than a pixel per column, and a column
            // that lost a fraction still misses at least one pixel.
            for (int i = 0; i < nSloupcu && nRozdano < nVolno; ++i) {
                if (chybi.at(i) > 0) {
                    ++sirky[i];
                    ++nRozdano;
                }
            }
        } else if (nTextovych > 0) {
            // Every text shows whole: what is left is shared by the text columns alike, so no
            // empty strip stays at the right and the last column is not made special.
            const int nZbyva = nVolno - nChybiCelkem;
            int nPoradi = 0;
            for (int i = 0; i < nSloupcu; ++i) {
                if (m_obsahy.at(i) == EObsah::Text) {
                    // With 100 pixels free, 30 missing in all and three text columns, 70 are left:
                    // 23 each, and the remainder of 1 makes the first column's share 24. The
                    // counter advances on text columns only.
                    sirky[i] += chybi.at(i) + nZbyva / nTextovych +
                                (nPoradi++ < nZbyva % nTextovych ? 1 : 0);
                }
            }
        }
    }
    // Keeps the sectionResized handler from taking these widths for the user's, which would end
    // the automatic sharing.
    m_bNastavuji = true;
    for (int i = 0; i < nSloupcu; ++i) {
        setColumnWidth(i, sirky.at(i));
    }
    m_bNastavuji = false;
}

// The view's own measure shapes every text of a thousand rows with a full text layout,
// whatever the list shows; the widths of the texts' glyphs are all a cell of one line needs.
const QList<int>& CSeznam::PotrebaTextu(int nSloupcu) {
    // The stored widths hold for one column count and one filling of the model, so a different
    // count or an emptied range starts them from zero.
    if (m_potreby.size() != nSloupcu || m_nZmerenoDo < m_nZmerenoOd) {
        m_potreby = QList<int>(nSloupcu, 0);
        m_nZmerenoOd = 0;
        m_nZmerenoDo = -1;
    }
    const int nRadku = PocetRadku();
    if (nRadku == 0) {
        return m_potreby;
    }
    const QHeaderView* pRadky = verticalHeader();
    // Positions here are visual, as the header shows the rows; logicalIndex turns each into the
    // model's row before its text is read.
    const int nPrvni = std::max(0, pRadky->visualIndexAt(0));
    int nPosledni = pRadky->visualIndexAt(viewport()->height() - 1);
    // No row lies at the bottom edge when the rows end above it, so the last row closes the range.
    if (nPosledni < 0) {
        nPosledni = nRadku - 1;
    }
    // The range in view joins the measured one when they overlap or touch. With 0 to 19 measured
    // and 10 to 29 in view, only 20 to 29 are read and the range becomes 0 to 29; a jump to 100 to
    // 119 does not join, so all its rows are read.
    const bool bNavazuje =
        m_nZmerenoDo >= m_nZmerenoOd && nPrvni <= m_nZmerenoDo + 1 && nPosledni >= m_nZmerenoOd - 1;
    for (int nPoradi = nPrvni; nPoradi <= nPosledni; ++nPoradi) {
        if (bNavazuje && nPoradi >= m_nZmerenoOd && nPoradi <= m_nZmerenoDo) {
            continue;
        }
        const int nRadek = pRadky->logicalIndex(nPoradi);
        for (int i = 0; i < nSloupcu; ++i) {
            if (m_obsahy.at(i) == EObsah::Text) {
                const QString strText = model()->index(nRadek, i, rootIndex()).data().toString();
                // Widths only grow until the next reset, so scrolling away from a long text does
                // not take its room back.
                m_potreby[i] = std::max(m_potreby.at(i), SirkaTextu(strText));
            }
        }
    }
    if (bNavazuje) {
        m_nZmerenoOd = std::min(m_nZmerenoOd, nPrvni);
        m_nZmerenoDo = std::max(m_nZmerenoDo, nPosledni);
    } else {
        // Rows between two separate ranges were not measured, so the new range replaces the old
        // one instead of spanning the gap. The widths found earlier stay in the maximum.
        m_nZmerenoOd = nPrvni;
        m_nZmerenoDo = nPosledni;
    }
    return m_potreby;
}

int CSeznam::SirkaTextu(const QString& strText) {
    // The style's width of an empty cell, its margins and grid line, is the same for every text,
    // so it is measured once and added to the glyph widths. A negative value means not measured
    // yet; changeEvent sets it on a new font or style.
    if (m_nOkrajBunky < 0) {
        m_nOkrajBunky = SirkaBunky(QString());
    }
    return static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(strText))) +
           m_nOkrajBunky;
}

int CSeznam::SirkaBunky(const QString& strText) const {
    // The options the view's delegate measures a cell with.
    QStyleOptionViewItem volby;
    initViewItemOption(&volby);
    volby.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    volby.features |= QStyleOptionViewItem::HasDisplay;
    volby.text = strText;
    const int nMrizka = showGrid() ? 1 : 0;
    return style()->sizeFromContents(QStyle::CT_ItemViewItem, &volby, QSize(), this).width() +
           nMrizka;
}

int CSeznam::PocetRadku() const {
    return model() == nullptr ? 0 : model()->rowCount(rootIndex());
}

// The topmost selected row, as VybraneRadky sorts them, or -1 when there is none.
int CSeznam::VybranyRadek() const {
    const QList<int> radky = VybraneRadky();
    return radky.isEmpty() ? -1 : radky.front();
}

QList<int> CSeznam::VybraneRadky() const {
    QList<int> radky;
    if (selectionModel() == nullptr) {
        return radky;
    }
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        radky.append(index.row());
    }
    // The selection model promises no order of rows, while callers here rely on the smallest
    // coming first.
    std::sort(radky.begin(), radky.end());
    return radky;
}

// Makes the row both current and the sole selected one, then scrolls to it. A model has to be set,
// as neither it nor the selection model is checked.
void CSeznam::VyberRadek(int nRadek) {
    const QModelIndex index = model()->index(nRadek, 0, rootIndex());
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index);
}

void CSeznam::VyberVse() {
    selectAll();
}

void CSeznam::InvertujVyber() {
    const int nRadku = PocetRadku();
    if (nRadku == 0) {
        return;
    }
    // The block spans all columns of all rows, so toggling it flips whole rows and leaves none
    // partly selected.
    const QItemSelection vse(model()->index(0, 0, rootIndex()),
                             model()->index(nRadku - 1, model()->columnCount() - 1, rootIndex()));
    selectionModel()->select(vse, QItemSelectionModel::Toggle);
}

void CSeznam::keyPressEvent(QKeyEvent* pUdalost) {
    const int nKlavesa = pUdalost->key();
    // The keypad flag is dropped so that Home and End on the numeric keypad act like the separate
    // keys. With Ctrl or Alt held, the key goes on to the base class.
    const Qt::KeyboardModifiers modifikatory = pUdalost->modifiers() & ~Qt::KeypadModifier;
    if ((nKlavesa == Qt::Key_Home || nKlavesa == Qt::Key_End) &&
        (modifikatory & ~Qt::ShiftModifier) == Qt::NoModifier) {
        PrejdiNaKraj(nKlavesa == Qt::Key_End, modifikatory & Qt::ShiftModifier);
        pUdalost->accept();
        return;
    }
    if (m_bPotvrzujEnterem && (nKlavesa == Qt::Key_Return || nKlavesa == Qt::Key_Enter)) {
        const QModelIndex aktualni = currentIndex();
        // The current row can be unselected, for instance after its selection was toggled off, and
        // then nothing is confirmed.
        if (aktualni.isValid() && selectionModel()->isRowSelected(aktualni.row(), rootIndex())) {
            Q_EMIT RadekPotvrzen(aktualni.row());
        }
        // Accepted even when nothing was confirmed, so that Enter does not travel on to the parent
        // and set off a dialog's default button.
        pUdalost->accept();
        return;
    }
    QTableView::keyPressEvent(pUdalost);
}

bool CSeznam::viewportEvent(QEvent* pUdalost) {
    if (pUdalost->type() == QEvent::Resize) {
        // The viewport already has its new width when this event arrives. The sharing is done
        // directly, so rows measured before need no second reading.
        RozdelMisto();
    }
    return QTableView::viewportEvent(pUdalost);
}

// Filled while hidden, a list shares its room once it is seen.
void CSeznam::showEvent(QShowEvent* pUdalost) {
    QTableView::showEvent(pUdalost);
    PojmenujPodlePopisku();
    Naplanuj();
}

void CSeznam::PojmenujPodlePopisku() {
    // A name set from elsewhere is kept. One taken from a label earlier is recognised by the
    // stored copy and refreshed, so a changed label text is picked up at the next showing.
    if (!accessibleName().isEmpty() && accessibleName() != m_strJmenoPopisku) {
        return;
    }
    for (const QLabel* pPopisek : window()->findChildren<QLabel*>()) {
        if (pPopisek->buddy() == this) {
            m_strJmenoPopisku = BezMnemoniky(pPopisek->text());
            setAccessibleName(m_strJmenoPopisku);
            return;
        }
    }
}

void CSeznam::changeEvent(QEvent* pUdalost) {
    QTableView::changeEvent(pUdalost);
    if (pUdalost->type() == QEvent::FontChange || pUdalost->type() == QEvent::StyleChange) {
        // The margin and the text widths both depend on font and style; Naplanuj discards the
        // widths, this line the margin.
        m_nOkrajBunky = -1;
        Naplanuj();
    }
    if (pUdalost->type() == QEvent::FontChange) {
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    }
}

// The view itself moves within the row on Home and End; rows are what a list of records lists.
void CSeznam::PrejdiNaKraj(bool bKonec, bool bRozsirit) {
    const int nRadku = PocetRadku();
    if (nRadku == 0) {
        return;
    }
    const QModelIndex aktualni = currentIndex();
    const int nSloupec = aktualni.isValid() ? aktualni.column() : 0;
    const int nCil = bKonec ? nRadku - 1 : 0;
    const QModelIndex cil = model()->index(nCil, nSloupec, rootIndex());
    QItemSelectionModel* pVyber = selectionModel();
    // With row 5 of 10 current, numbered from 0, Shift+End selects rows 5 to 9. In single
    // selection Shift has no effect and the target row alone is selected.
    if (bRozsirit && aktualni.isValid() && selectionMode() != QAbstractItemView::SingleSelection) {
        const int nOd = std::min(aktualni.row(), nCil);
        const int nDo = std::max(aktualni.row(), nCil);
        pVyber->select(QItemSelection(model()->index(nOd, 0, rootIndex()),
                                      model()->index(nDo, 0, rootIndex())),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // NoUpdate moves the current row to the edge without touching the range just selected.
        pVyber->setCurrentIndex(cil, QItemSelectionModel::NoUpdate);
    } else {
        pVyber->setCurrentIndex(cil,
                                QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    scrollTo(cil);
}
