/*
 * Runs a report query into a list and shows a heading above it and the count and total below. A
 * request arrives through PrevezmiPozadavek, which stores the query, fills the model and then sets
 * the heading and report kind; these stored values later serve printing, export and Obnov, which
 * sends the same request again. Commands are bound in PridejPrikazy and work on the selected row,
 * the model or the view switch. A resize of the view and a resize of the list's viewport both end
 * in RozvrhniSloupce.
 */
#include "reports/SestavaView.h"

#include "backup/PrikazyZalohy.h"
#include "catalogue/DlgDetailKnihy.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Seznam.h"
#include "data/DatabazovaChyba.h"
#include "operace/DotazySestav.h"
#include "reports/CilExportu.h"
#include "reports/CsvSestavy.h"
#include "reports/ExportSestavy.h"
#include "reports/ModelSestavy.h"
#include "reports/PdfSestavy.h"
#include "reports/PrikazyProtokolu.h"
#include "reports/PrikazySestav.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "sluzby/SluzbaTisku.h"
#include "sluzby/Sluzby.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QLabel>
#include <new>

namespace {

constexpr int nOkraj = 10;
// Below this width the columns keep the widths they are made with; above it the first four
// take w / 668 of the list's width each and the price column the rest.
constexpr int nSirkaProPomer = 689;
// At the threshold (689 - 2 * 10) / 668 is just above 1, so the proportional widths take over from
// the fixed ones almost without a jump.
constexpr int nSoucetPomeru = 668;
// Rows moved by a page command; a fixed step, independent of how many rows the list has room for.
constexpr int nKrokStranky = 40;

const QColor barvaPozadi(255, 255, 200);
const QColor barvaTextuPopisku(255, 255, 0);
const QColor barvaPozadiPopisku(0, 0, 255);

QLabel* Popisek(QWidget* pRodic) {
    auto* pPopisek = new QLabel(pRodic);
    pPopisek->setAlignment(Qt::AlignCenter);
    pPopisek->setAutoFillBackground(true);
    QPalette paleta = pPopisek->palette();
    paleta.setColor(QPalette::Window, barvaPozadiPopisku);
    paleta.setColor(QPalette::WindowText, barvaTextuPopisku);
    pPopisek->setPalette(paleta);
    return pPopisek;
}

// The fixed report each of the four commands shows; 0 for the other commands.
int PevnaSestava(int nId) {
    switch (nId) {
    case ID_SESTAVA_V_KNIHOVNE:
    case ID_SESTAVA_VYPUJCENE:
    case ID_SESTAVA_VSECHNY:
    case ID_SESTAVA_VYRAZENE:
        return DruhSestavyPrikazu(nId);
    default:
        return 0;
    }
}

} // namespace

// The model is declared before m_pTisk and must stay so, because members are initialised in
// declaration order and m_pTisk is built from *m_pModel. Heading and summary are passed as
// callbacks, so they are read from the labels when called, not fixed here while the labels are
// still empty.
CSestavaView::CSestavaView(CSluzby& sluzby, QWidget* pRodic)
    : COknoPohledu(pRodic)
    , m_sluzby(sluzby)
    , m_pNadpis(Popisek(this))
    , m_pPaticka(Popisek(this))
    , m_pSeznam(new CSeznam(this))
    , m_pModel(new CModelSestavy(this))
    , m_pTisk(std::make_shared<CTiskSestavy>(
          *m_pModel, [this] { return Nadpis(); }, [this] { return Souhrn(); })) {
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, barvaPozadi);
    setPalette(paleta);

    m_pSeznam->setObjectName(QStringLiteral("m_pSeznam"));
    m_pSeznam->setModel(m_pModel);
    // The columns follow the view's width by their own rule (RozvrhniSloupce).
    const QList<int>& sirky = CModelSestavy::SirkyPriVytvoreni();
    for (int i = 0; i < sirky.size(); ++i) {
        m_pSeznam->setColumnWidth(i, sirky.at(i));
    }
    m_pSeznam->PotvrzujEnterem(true);
    // Opened from the event loop, not from inside the list's own key and mouse handling.
    connect(m_pSeznam, &CSeznam::RadekPotvrzen, this,
            [this] { QMetaObject::invokeMethod(this, "OtevriDetail", Qt::QueuedConnection); });
    // invokeMethod looks OtevriDetail up by its name at run time, so renaming it or moving it out
    // of the slots would still compile but stop the detail from opening.
    connect(m_pSeznam, &QAbstractItemView::doubleClicked, this,
            [this] { QMetaObject::invokeMethod(this, "OtevriDetail", Qt::QueuedConnection); });
    // Navigation commands are enabled by the selected row, so a change of selection has to refresh
    // them. This must follow setModel, which gives the list a new selection model.
    connect(m_pSeznam->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_sluzby.Pohledy().AktualizujPrikazy(); });
    // The scroll bar comes and goes with the rows after the view took its size; the price
    // column follows the width it leaves.
    m_pSeznam->viewport()->installEventFilter(this);
    setFocusProxy(m_pSeznam);
    PridejPrikazy();
}

// The printed report reads this view's list: it is not printed once the view is gone.
CSestavaView::~CSestavaView() {
    // The print service may hold its own share of m_pTisk, which would outlast this view while its
    // callbacks still capture this.
    m_sluzby.Tisk().Zapomen(m_pTisk.get());
}

void CSestavaView::PridejPrikazy() {
    PridejPrikazyProtokolu(m_prikazy, m_sluzby, this);
    PridejPrikazySestav(
        m_prikazy, m_sluzby, this, [this](PozadavekPohledu& pozadavek) { Pozadej(pozadavek); },
        [this](int nId) {
            // A fixed report is disabled while it is the one on display; the other report commands
            // give 0 and stay enabled whatever is shown.
            const int nDruh = PevnaSestava(nId);
            return nDruh == 0 || m_nDruhSestavy != nDruh;
        });
    // The restore has put another database in place: the report is read from it again.
    PridejPrikazyZalohy(m_prikazy, m_sluzby, this, {}, [this](int nId) {
        // After an import the report is run again with a message; after the other commands just
        // the entry view goes back to its first page.
        if (nId == ID_IMPORT_DAT) {
            Obnov(TextZpravy(ETextZpravy::ObnovaPoImportu));
        } else {
            m_sluzby.Pohledy().ZadavaniNaPrvniStranku();
        }
    });
    m_prikazy.Pridej(
        {ID_NAVIGACE_ZACATEK, ID_NAVIGACE_KONEC, ID_NAVIGACE_STRANKA_VPRED,
         ID_NAVIGACE_STRANKA_VZAD, ID_NAVIGACE_PREDCHOZI, ID_NAVIGACE_DALSI},
        [this](int nId) { Navigace(nId); }, [this](int nId) { return NavigacePovolena(nId); });
    m_prikazy.Pridej(ID_POHLED_ZADAVANI, [this](int) {
        PozadavekPohledu pozadavek;
        pozadavek.nPohled = PozadavekPohledu::ZADAVANI;
        Pozadej(pozadavek);
        // The active view is asked for after the switch, so the focus goes to the view that has
        // just been shown; there may be none.
        if (CPohled* pAktivni = m_sluzby.Pohledy().AktivniPohled()) {
            pAktivni->Okno()->setFocus();
        }
    });
    // Until the program has its search view, the command has nothing to show.
    m_prikazy.Pridej(
        ID_POHLED_VYHLEDAVANI,
        [this](int) {
            PozadavekPohledu pozadavek;
            pozadavek.nPohled = PozadavekPohledu::VYHLEDAVANI;
            Pozadej(pozadavek);
        },
        [this](int) { return m_sluzby.Pohledy().ZnaPohled(PozadavekPohledu::VYHLEDAVANI); });
    m_prikazy.Pridej(ID_TISK_SESTAVA, [this](int) { Tiskni(false); });
    m_prikazy.Pridej(ID_NAHLED_SESTAVA, [this](int) { Tiskni(true); });
    m_prikazy.Pridej(ID_TISK_SESTAVA_HTML,
                     [this](int) { ExportujSestavuHtml(this, Nadpis(), *m_pModel, Souhrn()); });
    m_prikazy.Pridej(ID_TISK_SESTAVA_CSV, [this](int) {
        // The CSV export gets the column order as displayed, not the model's order.
        ExportujSestavuCsv(this, m_nDruhSestavy, *m_pModel, PoradiSloupcu());
    });
    m_prikazy.Pridej(ID_TISK_SESTAVA_PDF, [this](int) {
        CSluzbaTisku& tisk = m_sluzby.Tisk();
        ExportujSestavuPdf(this, tisk.Tiskarna(), m_nDruhSestavy,
                           [this, &tisk](QPrinter& tiskarna) {
                               // The print object is shared with ordinary printing, so it is reset
                               // and given the current column widths inside the callback, just
                               // before the pages are produced.
                               m_pTisk->Reset();
                               m_pTisk->NastavSirkySeznamu(SirkySloupcu());
                               return tisk.TiskniNa(m_pTisk, tiskarna);
                           });
    });
    m_prikazy.Pridej(ID_ZRUSENI_VYRAZENI, [this](int) {
        CDlgZruseniVyrazeni dialog(m_sluzby, this);
        dialog.exec();
        // The dialog's flag decides, not its result code: without an undone discard the report
        // stays as it is.
        if (dialog.m_bZruseno) {
            Obnov(TextZpravy(ETextZpravy::ObnovaPoZruseniVyrazeni));
        }
    });
}

// Moves toward the top need a row above the selection, the others a row below. With 5 rows, row 0
// enables just the downward commands and row 4 just the upward ones; with no selection (-1) both
// tests fail.
bool CSestavaView::NavigacePovolena(int nId) const {
    const int s = VybranyRadek();
    const int n = m_pModel->rowCount();
    switch (nId) {
    case ID_NAVIGACE_ZACATEK:
    case ID_NAVIGACE_PREDCHOZI:
    case ID_NAVIGACE_STRANKA_VPRED:
        return s >= 1;
    default:
        return s >= 0 && s < n - 1;
    }
}

// Just the rows are dropped; the query, its values, the heading and the report kind stay in the
// members.
void CSestavaView::Pozadej(PozadavekPohledu pozadavek) {
    Vyprazdni();
    m_sluzby.Pohledy().PrepniPohled(pozadavek);
}

// The query has to be stored before Napln, which runs whatever NastavDotaz left behind.
void CSestavaView::PrevezmiPozadavek(const PozadavekPohledu& pozadavek) {
    NastavDotaz(pozadavek.strSQL, pozadavek.aHodnoty);
    Napln();
    NastavNadpis(pozadavek.strNadpis);
    NastavDruhSestavy(pozadavek.nDruhSestavy);
}

void CSestavaView::NastavDotaz(const QString& strSQL, const QVariantList& hodnoty) {
    m_strSQL = strSQL;
    m_hodnoty = hodnoty;
}

// An empty query leaves the list and the summary untouched. The failures are turned into a message
// number, 0 meaning success, so that they share one clean-up below.
void CSestavaView::Napln() {
    if (m_strSQL.isEmpty()) {
        return;
    }
    const CCekaciKurzor kurzor;
    int nZprava = 0;
    try {
        if (m_pModel->Napln(m_sluzby.Databaze(), m_strSQL, m_hodnoty) ==
            CModelSestavy::EVysledek::ChybiKategorie) {
            nZprava = 94;
        }
    } catch (const CDatabazovaChyba&) {
        nZprava = 34;
    } catch (const std::bad_alloc&) {
        nZprava = 49;
    }
    if (nZprava != 0) {
        // The load may have failed halfway, so rows and summary are both cleared before the
        // message; otherwise a partial list could pass for the whole report.
        m_pModel->Vyprazdni();
        m_pPaticka->clear();
        CZprava(nZprava).Zobraz();
        return;
    }
    const int nPocet = m_pModel->rowCount();
    // An empty result is not a failure: the summary says so, and there is no row to select.
    if (nPocet == 0) {
        m_pPaticka->setText(TextZpravy(ETextZpravy::ZadnaKniha));
        return;
    }
    // Three books worth 450.5 give "Nalezeno 3 knih v celkové hodnotě 450.50 Kč". The format needs
    // an int and a double in this order.
    m_pPaticka->setText(QString::asprintf("Nalezeno %d knih v celkové hodnotě %.2f Kč", nPocet,
                                          m_pModel->Celkem()));
    // Selecting the first row gives navigation and the detail a starting point.
    VyberRadek(0);
    m_pSeznam->setFocus();
}

void CSestavaView::NastavNadpis(const QString& strNadpis) {
    m_pNadpis->setText(strNadpis);
    // The heading is not the list's label (a heading may hold an "&"), but says what it lists.
    m_pSeznam->setAccessibleName(strNadpis);
}

QString CSestavaView::Nadpis() const {
    return m_pNadpis->text();
}

QString CSestavaView::Souhrn() const {
    return m_pPaticka->text();
}

void CSestavaView::Vyprazdni() {
    m_pModel->Vyprazdni();
}

// The list is emptied before the message box opens, so outdated rows are not on show while the
// operator reads it. The request can still be built afterwards, because Vyprazdni leaves the
// query, values, heading and kind alone.
void CSestavaView::Obnov(const QString& strZprava) {
    Vyprazdni();
    ZRMessageBox(QString(), strZprava, ZPRAVA_INFORMACE, TLACITKA_OK);
    PozadavekPohledu pozadavek;
    pozadavek.nPohled = PozadavekPohledu::SESTAVA;
    pozadavek.strSQL = m_strSQL;
    pozadavek.strNadpis = Nadpis();
    pozadavek.nDruhSestavy = m_nDruhSestavy;
    pozadavek.aHodnoty = m_hodnoty;
    CPrepinacPohledu& pohledy = m_sluzby.Pohledy();
    pohledy.PrepniPohled(pozadavek);
    pohledy.ZadavaniNaPrvniStranku();
}

int CSestavaView::VybranyRadek() const {
    return m_pSeznam->VybranyRadek();
}

void CSestavaView::VyberRadek(int nRadek) {
    m_pSeznam->VyberRadek(nRadek);
}

void CSestavaView::Navigace(int nId) {
    const int s = VybranyRadek();
    const int n = m_pModel->rowCount();
    // Without rows n - 1 would be -1, so the move to the end must not be reached.
    if (n < 1) {
        return;
    }
    switch (nId) {
    case ID_NAVIGACE_ZACATEK:
        VyberRadek(0);
        break;
    case ID_NAVIGACE_KONEC:
        VyberRadek(n - 1);
        break;
    case ID_NAVIGACE_PREDCHOZI:
        if (s - 1 >= 0) {
            VyberRadek(s - 1);
        }
        break;
    case ID_NAVIGACE_DALSI:
        if (s >= 0 && s + 1 < n) {
            VyberRadek(s + 1);
        }
        break;
    case ID_NAVIGACE_STRANKA_VPRED: // toward the top, as its status text says
        if (s >= 0) {
            // Clamped to the first row: from row 50 the step leads to 10, from row 25 to 0.
            VyberRadek(std::max(s - nKrokStranky, 0));
        }
        break;
    case ID_NAVIGACE_STRANKA_VZAD:
        if (s >= 0) {
            // Clamped to the last row: with 120 rows, row 50 leads to 90 and row 100 to 119.
            VyberRadek(std::min(s + nKrokStranky, n - 1));
        }
        break;
    default:
        break;
    }
}

QList<int> CSestavaView::SirkySloupcu() const {
    QList<int> sirky;
    for (int i = 0; i < CModelSestavy::POCET_SLOUPCU; ++i) {
        sirky.append(m_pSeznam->columnWidth(i));
    }
    return sirky;
}

// Position i from the left is mapped to the model's column. With the price column (4) standing
// first and the rest in order the result is 4, 0, 1, 2, 3.
QList<int> CSestavaView::PoradiSloupcu() const {
    QList<int> poradi;
    const QHeaderView* pZahlavi = m_pSeznam->horizontalHeader();
    for (int i = 0; i < pZahlavi->count(); ++i) {
        poradi.append(pZahlavi->logicalIndex(i));
    }
    return poradi;
}

// Widths and file name are set anew after Reset on each run, since the columns and the report kind
// may have changed since the last one.
void CSestavaView::Tiskni(bool bNahled) {
    m_pTisk->Reset();
    m_pTisk->NastavSirkySeznamu(SirkySloupcu());
    m_pTisk->NastavJmenoSouboru(NavrhJmenaExportu(m_nDruhSestavy, QStringLiteral("pdf")));
    m_sluzby.Tisk().Tiskni(m_pTisk, bNahled, this);
}

void CSestavaView::OtevriDetail() {
    const int nRadek = VybranyRadek();
    // The call comes queued from the event loop, so the selection may be gone by the time it runs.
    if (nRadek < 0) {
        return;
    }
    CDlgDetailKnihy detail(m_sluzby, this);
    detail.m_nIdKnihy = m_pModel->IdKnihy(nRadek);
    detail.exec();
    m_pSeznam->setFocus();
}

// The resize is just observed: the event still goes on to the base class and the viewport. Its new
// size is already in force here, so the columns can be laid out at once.
bool CSestavaView::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pSeznam->viewport() && pUdalost->type() == QEvent::Resize) {
        RozvrhniSloupce();
    }
    return COknoPohledu::eventFilter(pObjekt, pUdalost);
}

void CSestavaView::focusInEvent(QFocusEvent* pUdalost) {
    COknoPohledu::focusInEvent(pUdalost);
    m_pSeznam->setFocus(pUdalost->reason());
}

void CSestavaView::resizeEvent(QResizeEvent* pUdalost) {
    COknoPohledu::resizeEvent(pUdalost);
    Rozvrhni();
}

// With a view of 800 x 600 and a line height of 16, the list starts at (10, 26) and measures 780 x
// 548, and the summary starts at y 584.
void CSestavaView::Rozvrhni() {
    const int cx = width();
    const int cy = height();
    const QFontMetrics metrika(font());
    const int h = metrika.height() + metrika.leading();
    m_pNadpis->setGeometry(0, 0, cx, h);
    m_pPaticka->setGeometry(0, cy - h, cx, h);
    m_pSeznam->setGeometry(nOkraj, h + nOkraj, cx - 2 * nOkraj, cy - 2 * (h + nOkraj));
    RozvrhniSloupce();
}

void CSestavaView::RozvrhniSloupce() {
    const int cx = width();
    const QList<int>& sirky = CModelSestavy::SirkyPriVytvoreni();
    if (cx < nSirkaProPomer) {
        for (int i = 0; i < sirky.size(); ++i) {
            m_pSeznam->setColumnWidth(i, sirky.at(i));
        }
        return;
    }
    int nSoucet = 0;
    for (int i = 0; i < CModelSestavy::CENA; ++i) {
        // Multiplying before dividing keeps the integer precision: in a view 800 wide, a first
        // width of 100 becomes 780 * 100 / 668 = 116.
        m_pSeznam->setColumnWidth(i, (cx - 2 * nOkraj) * sirky.at(i) / nSoucetPomeru);
        // The width is read back because the header may not grant exactly what was asked; the
        // price column must get the true remainder.
        nSoucet += m_pSeznam->columnWidth(i);
    }
    // The viewport's width leaves out a visible vertical scroll bar, so the price column ends
    // beside it and not under it.
    m_pSeznam->setColumnWidth(CModelSestavy::CENA, m_pSeznam->viewport()->width() - nSoucet);
}
