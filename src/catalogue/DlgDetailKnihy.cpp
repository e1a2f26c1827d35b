#include "catalogue/DlgDetailKnihy.h"

#include "app/Napoveda.h"
#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "common/Formaty.h"
#include "common/KlicovaSlova.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"
#include "desk/SeznamKlicovychSlov.h"
#include "ui_DlgDetailKnihy.h"

#include <QHash>
#include <QShortcut>
#include <new>

namespace {

constexpr int nIkonaOK = 142;
constexpr int nKontextNapovedy = 13;

constexpr int nChybaKnihy = 34;
constexpr int nChybaKategorie = 94;
constexpr int nChybaKlienta = 96;
constexpr int nChybaIntegrity = 97;
constexpr int nChybaPameti = 49;

// A failure that closes the dialog with its message.
struct SChyba {
    int nZprava;
};

struct SKlient {
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
};

SKlient NactiKlienta(CDatabaze* pDB, qint32 nId) {
    CSetLide lide(pDB);
    lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE ID_LIDE_LIDE = ?"), {nId});
    if (lide.IsEOF()) {
        throw SChyba{nChybaKlienta};
    }
    return {lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI};
}

// Days of delay: only for a limited loan returned after its latest return date; -1 for none.
int DnuProdleni(const CSetVypujcky& vypujcka) {
    if (!vypujcka.m_OMEZOVAT || !vypujcka.m_VRACENO ||
        vypujcka.m_DATUM_VRACENI <= vypujcka.m_DATUM_MAX) {
        return -1;
    }
    return DnuMezi(vypujcka.m_DATUM_MAX, vypujcka.m_DATUM_VRACENI);
}

QString TextData(qint32 nDatum) {
    return nDatum == nZadneDatum ? QString() : CisloNaText(nDatum);
}

} // namespace

CDlgDetailKnihy::CDlgDetailKnihy(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgDetailKnihy>()) {
    m_pUi->setupUi(this);
    m_pUi->ok->SetIcon(nIkonaOK, CxShadeButton::BS_LEFT);
    m_pUi->ok->SetShade(0, 0, 10, 0, 0);
    using EObsah = CRazenySeznam::EObsah;
    m_pUi->historie->NastavZahlavi({QStringLiteral("Kód klienta"), QStringLiteral("Jméno"),
                                    QStringLiteral("Příjmení"), QStringLiteral("Půjčeno dne"),
                                    QStringLiteral("Vráceno dne"), QStringLiteral("Prodlení")});
    m_pUi->historie->NastavSirkySloupcu({{75, EObsah::Kod},
                                         75,
                                         141,
                                         {75, EObsah::Datum},
                                         {75, EObsah::Datum},
                                         {75, EObsah::Cislo}});
    PripravSeznamSlov(*m_pUi->klicovaSlova, 184);
    m_pUi->klicovaSlova->setFixedWidth(m_pUi->klicovaSlova->minimumWidth());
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
    if (m_nIdKnihy == -1) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    int nChyba = 0;
    {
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
        pPole->setCursorPosition(0);
    }
    return QDialog::exec();
}

int CDlgDetailKnihy::Napln() {
    CDatabaze* pDB = Aplikace()->m_pDB;
    Ui::CDlgDetailKnihy& ui = *m_pUi;
    try {
        CSetKnihy kniha(pDB);
        kniha.Open(QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = ?"), {m_nIdKnihy});
        if (kniha.IsEOF()) {
            return nChybaKnihy;
        }
        ui.kod->setText(kniha.m_KOD);
        ui.prirustek->setText(CeleCislo(kniha.m_PRIRUSTEK));
        ui.datumPorizeni->setText(CisloNaText(kniha.m_DATUM_PORIZENI));
        ui.nazev->setText(kniha.m_NAZEV);
        ui.autor->setText(kniha.m_AUTOR);
        ui.vydavatel->setText(kniha.m_IS_VYDAVATEL ? kniha.m_VYDAVATEL : QString());
        ui.rokVydani->setText(kniha.m_IS_ROKVYDANI ? CeleCislo(kniha.m_ROK_VYDANI) : QString());
        ui.pocetStran->setText(kniha.m_IS_POCETSTRAN ? CeleCislo(kniha.m_POCET_STRAN) : QString());
        ui.cena->setText(Cena(kniha.m_CENA));
        ui.anotace->setPlainText(kniha.m_IS_ANOTACE ? kniha.m_ANOTACE : QString());
        const QStringList slova =
            kniha.m_IS_KLICOVESLOVO ? DekodujKlicovaSlova(kniha.m_KLICOVA_SLOVA) : QStringList();
        ZobrazSlova(*ui.klicovaSlova, slova);

        CSetKategorie kategorie(pDB);
        kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = ?"),
                       {kniha.m_ID_KATEGORIE_KNIHY});
        if (kategorie.IsEOF()) {
            return nChybaKategorie;
        }
        ui.kategorie->setText(kategorie.m_NAZEV);

        ui.vypujceno->setChecked(kniha.m_VYPUJCENO);
        if (kniha.m_VYPUJCENO) {
            const SKlient klient = NactiKlienta(pDB, kniha.m_ID_LIDE_KNIHY);
            ui.klient->setText(QStringLiteral("%1  (%2 %3)")
                                   .arg(klient.strKod, klient.strPrijmeni, klient.strJmeno));
            CSetVypujcky vypujcka(pDB);
            vypujcka.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE ID_VYPUJCKY_VYPUJCKY = ? "
                                         "AND ID_KNIHY_VYPUJCKY = ?"),
                          {kniha.m_ID_VYPUJCKY_KNIHY, m_nIdKnihy});
            if (vypujcka.IsEOF()) {
                return nChybaIntegrity;
            }
            ui.datumPujcky->setText(CisloNaText(vypujcka.m_DATUM_PUJCKY));
            if (vypujcka.m_OMEZOVAT) {
                ui.datumMax->setText(CisloNaText(vypujcka.m_DATUM_MAX));
            }
        }
        ui.vyrazeno->setChecked(kniha.m_VYRAZENO);
        if (kniha.m_VYRAZENO) {
            ui.datumVyrazeni->setText(TextData(kniha.m_DATUM_VYRAZENI));
        }

        QHash<qint32, SKlient> klienti;
        CSetVypujcky historie(pDB);
        historie.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE ID_KNIHY_VYPUJCKY = ? "
                                     "ORDER BY DATUM_PUJCKY DESC, ID_VYPUJCKY_VYPUJCKY DESC"),
                      {m_nIdKnihy});
        CRazenySeznam* pSeznam = ui.historie;
        for (; !historie.IsEOF(); historie.MoveNext()) {
            auto it = klienti.find(historie.m_ID_LIDE_VYPUJCKY);
            if (it == klienti.end()) {
                it = klienti.insert(historie.m_ID_LIDE_VYPUJCKY,
                                    NactiKlienta(pDB, historie.m_ID_LIDE_VYPUJCKY));
            }
            const int nProdleni = DnuProdleni(historie);
            pSeznam->PridejRadek(
                {CRazenySeznam::Bunka(it->strKod), CRazenySeznam::Bunka(it->strJmeno),
                 CRazenySeznam::Bunka(it->strPrijmeni),
                 CRazenySeznam::Bunka(TextData(historie.m_DATUM_PUJCKY), historie.m_DATUM_PUJCKY),
                 CRazenySeznam::Bunka(TextData(historie.m_DATUM_VRACENI), historie.m_DATUM_VRACENI),
                 CRazenySeznam::Bunka(nProdleni < 0 ? QString() : CeleCislo(nProdleni),
                                      nProdleni)});
        }
    } catch (const SChyba& chyba) {
        return chyba.nZprava;
    } catch (const CDatabazovaChyba&) {
        return nChybaKnihy;
    } catch (const std::bad_alloc&) {
        return nChybaPameti;
    }
    return 0;
}
