/*
 * Shows one book with its loans. The caller sets m_nIdKnihy and calls exec, which has Napln read
 * everything into an SDetailKnihy before the window opens, so that a failure ends with a message
 * instead of an empty dialog. Zobraz then only copies the values into the widgets. It appends to
 * the history and leaves the fields without a value untouched, so it counts on a freshly built
 * dialog.
 */
#include "catalogue/DlgDetailKnihy.h"

#include "common/Datum.h"
#include "common/Formaty.h"
#include "common/KlicovaSlova.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "desk/SeznamKlicovychSlov.h"
#include "operace/DetailKnihy.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgDetailKnihy.h"

#include <QShortcut>
#include <new>

namespace {

constexpr int nIkonaOK = 142;
constexpr int nKontextNapovedy = 13;

constexpr int nChybaKnihy = 34;
constexpr int nChybaPameti = 49;

// A missing date is shown as an empty text, not as the converted value of nZadneDatum.
QString TextData(qint32 nDatum) {
    return nDatum == nZadneDatum ? QString() : CisloNaText(nDatum);
}

} // namespace

CDlgDetailKnihy::CDlgDetailKnihy(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgDetailKnihy>()) {
    m_pUi->setupUi(this);
    m_pUi->ok->SetIcon(nIkonaOK, CxShadeButton::BS_LEFT);
    m_pUi->ok->SetShade(0, 0, 10, 0, 0);
    using EObsah = CRazenySeznam::EObsah;
    m_pUi->historie->NastavZahlavi({QStringLiteral("Kód klienta"), QStringLiteral("Jméno"),
                                    QStringLiteral("Příjmení"), QStringLiteral("Půjčeno dne"),
                                    QStringLiteral("Vráceno dne"), QStringLiteral("Prodlení")});
    // Six entries in the order of the headings above; the cells of each row in Zobraz follow the
    // same order, so a new column has to be added in all three places.
    m_pUi->historie->NastavSirkySloupcu({{75, EObsah::Kod},
                                         75,
                                         141,
                                         {75, EObsah::Datum},
                                         {75, EObsah::Datum},
                                         {75, EObsah::Cislo}});
    PripravSeznamSlov(*m_pUi->klicovaSlova, 184);
    m_pUi->klicovaSlova->setFixedWidth(m_pUi->klicovaSlova->minimumWidth());
    // Measured on a full-length date in the current font, with 16 pixels of room, so the date
    // fields keep one width whatever they hold.
    const int nSirkaData = fontMetrics().horizontalAdvance(QStringLiteral("88.88.8888")) + 16;
    for (QLineEdit* pPole :
         {m_pUi->datumPorizeni, m_pUi->datumPujcky, m_pUi->datumMax, m_pUi->datumVyrazeni}) {
        pPole->setFixedWidth(nSirkaData);
    }
    m_pUi->klient->setMinimumWidth(fontMetrics().averageCharWidth() * 30);
    // The two check boxes only show a state.
    for (QCheckBox* pPole : {m_pUi->vypujceno, m_pUi->vyrazeno}) {
        pPole->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgDetailKnihy::~CDlgDetailKnihy() = default;

int CDlgDetailKnihy::exec() {
    // No book was set. The result is stored as well as returned, because QDialog::exec, which
    // would normally set it, is not reached.
    if (m_nIdKnihy == -1) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    int nChyba = 0;
    {
        // The block ends the life of the wait cursor before a message or the dialog itself
        // appears.
        CCekaciKurzor kurzor;
        nChyba = Napln();
    }
    if (nChyba != 0) {
        CZprava(nChyba).Zobraz();
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Long texts show their beginning.
    for (QLineEdit* pPole : findChildren<QLineEdit*>()) {
        // setText leaves the cursor at the end, which would scroll a long text to its tail.
        pPole->setCursorPosition(0);
    }
    return QDialog::exec();
}

int CDlgDetailKnihy::Napln() {
    SDetailKnihy d;
    // nChybaKnihy stands for a failed database access; a number returned by NactiDetailKnihy is
    // passed on as it is.
    if (const int nZprava =
            NaDatabazi(m_sluzby, nChybaKnihy,
                       [&](CDatabaze& db) { return NactiDetailKnihy(db, m_nIdKnihy, d); });
        nZprava != 0) {
        return nZprava;
    }
    // Running out of memory while the widgets are filled becomes a message number, so exec handles
    // it like a failed read.
    try {
        Zobraz(d);
    } catch (const std::bad_alloc&) {
        return nChybaPameti;
    }
    return 0;
}

void CDlgDetailKnihy::Zobraz(const SDetailKnihy& d) {
    Ui::CDlgDetailKnihy& ui = *m_pUi;
    const SHodnotyKnihy& h = d.hodnoty;
    ui.kod->setText(h.strKod);
    ui.prirustek->setText(CeleCislo(h.nPrirustek));
    ui.datumPorizeni->setText(CisloNaText(h.nDatum));
    ui.nazev->setText(h.strNazev);
    ui.autor->setText(h.strAutor);
    ui.vydavatel->setText(h.strVydavatel);
    // The flag, not the number, tells a missing value: a year that was not given stays blank,
    // while a stored 0 would be shown as 0.
    ui.rokVydani->setText(h.bIsRok ? CeleCislo(h.nRok) : QString());
    ui.pocetStran->setText(h.bIsStrany ? CeleCislo(h.nStrany) : QString());
    ui.cena->setText(Cena(h.fCena));
    ui.anotace->setPlainText(h.strAnotace);
    ZobrazSlova(*ui.klicovaSlova, DekodujKlicovaSlova(h.strSlova));
    ui.kategorie->setText(d.strKategorie);

    ui.vypujceno->setChecked(d.bVypujceno);
    // The borrower and the dates are filled in only for a book that is out, and the latest date
    // only when bOmezovat is set.
    if (d.bVypujceno) {
        ui.klient->setText(d.strKlient);
        ui.datumPujcky->setText(CisloNaText(d.nDatumPujcky));
        if (d.bOmezovat) {
            ui.datumMax->setText(CisloNaText(d.nDatumMax));
        }
    }
    ui.vyrazeno->setChecked(d.bVyrazeno);
    if (d.bVyrazeno) {
        ui.datumVyrazeni->setText(TextData(d.nDatumVyrazeni));
    }

    CRazenySeznam* pSeznam = ui.historie;
    // The dates and the delay hand over their raw number beside the text. A negative delay means
    // that there is none to show and leaves the cell blank, while 0 is shown as 0.
    for (const SVypujckaVHistorii& v : d.historie) {
        pSeznam->PridejRadek(
            {CRazenySeznam::Bunka(v.strKod), CRazenySeznam::Bunka(v.strJmeno),
             CRazenySeznam::Bunka(v.strPrijmeni),
             CRazenySeznam::Bunka(TextData(v.nDatumPujcky), v.nDatumPujcky),
             CRazenySeznam::Bunka(TextData(v.nDatumVraceni), v.nDatumVraceni),
             CRazenySeznam::Bunka(v.nDnuProdleni < 0 ? QString() : CeleCislo(v.nDnuProdleni),
                                  v.nDnuProdleni)});
    }
}
