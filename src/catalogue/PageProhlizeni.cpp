#include "catalogue/PageProhlizeni.h"

#include "ui_PageProhlizeni.h"

#include "catalogue/DlgJdiNaKnihu.h"
#include "common/Datum.h"
#include "common/Formaty.h"
#include "common/KlicovaSlova.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "desk/DatabazeAplikace.h"
#include "desk/SeznamKlicovychSlov.h"

namespace {

constexpr int nKrokStranky = 40;

// A missing category or client row.
struct SChybaIntegrity {};

QString TextKlienta(const CSetLide& lide) {
    return lide.m_KOD + QStringLiteral("  (") + lide.m_PRIJMENI + QLatin1Char(' ') + lide.m_JMENO +
           QLatin1Char(')');
}

QString NazevKategorie(qint32 nIdKategorie) {
    CSetKategorie kategorie(&DatabazeAplikace());
    kategorie.Open(
        QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
        {nIdKategorie});
    if (kategorie.IsEmpty()) {
        throw SChybaIntegrity();
    }
    return kategorie.m_NAZEV;
}

QString Klient(qint32 nIdKlienta) {
    CSetLide lide(&DatabazeAplikace());
    lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nIdKlienta});
    if (lide.IsEmpty()) {
        throw SChybaIntegrity();
    }
    return TextKlienta(lide);
}

bool SmerKeZacatku(ENavigace eNavigace) {
    return eNavigace == ENavigace::Predchozi || eNavigace == ENavigace::Prvni ||
           eNavigace == ENavigace::StrankaZpet;
}

} // namespace

CPageProhlizeni::CPageProhlizeni(QWidget* pParent)
    : CPage(pParent)
    , m_pUi(std::make_unique<Ui::CPageProhlizeni>()) {
    m_pUi->setupUi(this);
    m_pUi->btnJdiNa->SetIcon(IKONA_KNIHA_HLEDAT, CxShadeButton::BS_LEFT);
    m_pUi->btnJdiNa->SetShade(0, 0, 10, 0, 0);
    PripravSeznamSlov(*m_pUi->seznamSlov, 194);
    connect(m_pUi->btnJdiNa, &QPushButton::clicked, this, &CPageProhlizeni::JdiNa);
}

CPageProhlizeni::~CPageProhlizeni() = default;

bool CPageProhlizeni::JeOtevren() const {
    return m_pKnihy && m_pKnihy->IsOpen();
}

void CPageProhlizeni::VymazPole() {
    Ui::CPageProhlizeni& ui = *m_pUi;
    for (QLineEdit* pPole : {ui.editKodKnihy, ui.editPrirustek, ui.editDatum, ui.editNazev,
                             ui.editAutor, ui.editKategorie, ui.editVydavatel, ui.editCena,
                             ui.editRok, ui.editStrany, ui.editKlient}) {
        pPole->clear();
    }
    ui.seznamSlov->Vyprazdni();
    ui.editAnotace->clear();
    m_nIdKnihy = -1;
    m_nIdKategorie = -1;
    m_nIdKlienta = -1;
}

bool CPageProhlizeni::ZobrazRadek() {
    Ui::CPageProhlizeni& ui = *m_pUi;
    VymazPole();
    int nZprava = 0;
    try {
        const CSetKnihy& k = *m_pKnihy;
        const QString strKategorie = NazevKategorie(k.m_ID_KATEGORIE_KNIHY);
        const QString strKlient = k.m_ID_LIDE_KNIHY != -1 ? Klient(k.m_ID_LIDE_KNIHY) : QString();
        ui.editKodKnihy->setText(k.m_KOD);
        ui.editPrirustek->setText(CeleCislo(k.m_PRIRUSTEK));
        ui.editDatum->setText(k.m_DATUM_PORIZENI == nZadneDatum ? QString()
                                                                : CisloNaText(k.m_DATUM_PORIZENI));
        ui.editNazev->setText(k.m_NAZEV);
        ui.editAutor->setText(k.m_AUTOR);
        ui.editKategorie->setText(strKategorie);
        ui.editVydavatel->setText(k.m_IS_VYDAVATEL ? k.m_VYDAVATEL : QString());
        ui.editCena->setText(Cena(k.m_CENA));
        ui.editRok->setText(k.m_IS_ROKVYDANI ? CeleCislo(k.m_ROK_VYDANI) : QString());
        ui.editStrany->setText(k.m_IS_POCETSTRAN ? CeleCislo(k.m_POCET_STRAN) : QString());
        ui.editKlient->setText(strKlient);
        if (k.m_IS_KLICOVESLOVO) {
            ZobrazSlova(*ui.seznamSlov, DekodujKlicovaSlova(k.m_KLICOVA_SLOVA));
        }
        ui.editAnotace->setPlainText(k.m_IS_ANOTACE ? k.m_ANOTACE : QString());
        m_nIdKnihy = k.m_ID_KNIHY_KNIHY;
        m_nIdKategorie = k.m_ID_KATEGORIE_KNIHY;
        m_nIdKlienta = k.m_ID_LIDE_KNIHY;
    } catch (const SChybaIntegrity&) {
        nZprava = 80;
    } catch (const CDatabazovaChyba&) {
        nZprava = 79;
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        VymazPole();
        ui.editKodKnihy->setFocus();
        return false;
    }
    return true;
}

bool CPageProhlizeni::priAktivaci() {
    VymazPole();
    try {
        CCekaciKurzor kurzor;
        m_pKnihy = std::make_unique<CSetKnihy>(&DatabazeAplikace());
        m_pKnihy->Open(QStringLiteral(
            "SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO ORDER BY KNIHY.PRIRUSTEK"));
        if (m_pKnihy->IsEmpty()) {
            m_pUi->editKodKnihy->setFocus();
            return true;
        }
        m_pKnihy->MoveLast();
    } catch (const CDatabazovaChyba&) {
        m_pKnihy.reset();
        CZprava(79).Zobraz();
        return false;
    }
    if (!ZobrazRadek()) {
        m_pKnihy.reset();
        return false;
    }
    // The frame asks for the commands' states when the focus moves.
    m_pUi->editKodKnihy->setFocus();
    return true;
}

bool CPageProhlizeni::priDeaktivaci() {
    VymazPole();
    m_pKnihy.reset();
    return true;
}

void CPageProhlizeni::Navigace(ENavigace eNavigace) {
    if (!JeOtevren()) {
        return;
    }
    CSetKnihy& k = *m_pKnihy;
    try {
        switch (eNavigace) {
        case ENavigace::Predchozi:
            if (k.IsBOF()) {
                return;
            }
            k.MovePrev();
            if (k.IsBOF()) {
                k.MoveNext();
                return;
            }
            break;
        case ENavigace::Dalsi:
            if (k.IsEOF()) {
                return;
            }
            k.MoveNext();
            if (k.IsEOF()) {
                k.MovePrev();
                return;
            }
            break;
        case ENavigace::Prvni:
            k.MoveFirst();
            break;
        case ENavigace::Posledni:
            k.MoveLast();
            break;
        case ENavigace::StrankaZpet:
            if (k.IsBOF()) {
                return;
            }
            k.Move(-nKrokStranky);
            if (k.IsBOF()) {
                k.MoveFirst();
            }
            break;
        case ENavigace::StrankaVpred:
            if (k.IsEOF()) {
                return;
            }
            k.Move(nKrokStranky);
            if (k.IsEOF()) {
                k.MoveLast();
            }
            break;
        }
    } catch (const CDatabazovaChyba&) {
        CZprava(79).Zobraz();
        VymazPole();
        m_pUi->editKodKnihy->setFocus();
        return;
    }
    if (!k.IsBOF() && !k.IsEOF()) {
        ZobrazRadek();
    }
}

bool CPageProhlizeni::NavigacePovolena(ENavigace eNavigace) const {
    if (!JeOtevren()) {
        return false;
    }
    CSetKnihy& k = *m_pKnihy;
    try {
        if (SmerKeZacatku(eNavigace)) {
            if (k.IsBOF()) {
                return false;
            }
            k.MovePrev();
            const bool bPovoleno = !k.IsBOF();
            k.MoveNext();
            return bPovoleno;
        }
        if (k.IsEOF()) {
            return false;
        }
        k.MoveNext();
        const bool bPovoleno = !k.IsEOF();
        k.MovePrev();
        return bPovoleno;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}

void CPageProhlizeni::JdiNa() {
    CDlgJdiNaKnihu dialog(this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    bool bNalezena = false;
    try {
        bNalezena = JeOtevren() &&
                    m_pKnihy->FindFirst(QStringLiteral("ID_KNIHY_KNIHY = ?"), {dialog.m_nIdKnihy});
    } catch (const CDatabazovaChyba&) {
        bNalezena = false;
    }
    if (!bNalezena) {
        CZprava(79).Zobraz();
        m_pUi->editKodKnihy->setFocus();
        return;
    }
    ZobrazRadek();
}

void CPageProhlizeni::KategorieZmeneny() {
    if (m_nIdKnihy == -1) {
        return;
    }
    try {
        CSetKnihy knihy(&DatabazeAplikace());
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {m_nIdKnihy});
        if (!knihy.IsEmpty()) {
            m_pUi->editKategorie->setText(NazevKategorie(knihy.m_ID_KATEGORIE_KNIHY));
            m_nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
        }
    } catch (const SChybaIntegrity&) {
        // Ignored as a database error is: the name shown stays.
    } catch (const CDatabazovaChyba&) {
        // The next move shows the category as it is.
    }
}

bool CPageProhlizeni::KategoriePrejmenovana(int nIdKategorie, const QString& /*strStary*/,
                                            const QString& strNovy) {
    if (m_nIdKnihy != -1 && nIdKategorie == m_nIdKategorie) {
        m_pUi->editKategorie->setText(strNovy);
    }
    return true;
}

void CPageProhlizeni::KlientOpraven(int nIdKlienta) {
    if (m_nIdKnihy == -1 || m_nIdKlienta == -1 || nIdKlienta != m_nIdKlienta) {
        return;
    }
    try {
        m_pUi->editKlient->setText(Klient(m_nIdKlienta));
    } catch (const SChybaIntegrity&) {
        // The client shown stays until the next move.
    } catch (const CDatabazovaChyba&) {
        // Likewise.
    }
}
