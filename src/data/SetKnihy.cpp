/*
 * Ties a record set to the table KNIHY and opens it on a single book by identifier. The field
 * exchange serves both the reading and writing of rows and, through PopisTabulek, the definition
 * of the table.
 */
#include "data/SetKnihy.h"

// Numbers and flags have no initial value of their own, so a new one has to be added here; the
// text members start empty by themselves.
CSetKnihy::CSetKnihy(CDatabaze* pDB)
    : CRecordSet(pDB)
    , m_ID_KNIHY_KNIHY(0)
    , m_ID_KATEGORIE_KNIHY(0)
    , m_ID_LIDE_KNIHY(0)
    , m_ID_VYPUJCKY_KNIHY(0)
    , m_PRIRUSTEK(0)
    , m_DATUM_PORIZENI(0)
    , m_CENA(0.0f)
    , m_ROK_VYDANI(0)
    , m_POCET_STRAN(0)
    , m_VYRAZENO(false)
    , m_VYPUJCENO(false)
    , m_DATUM_VYRAZENI(0)
    , m_IS_VYDAVATEL(false)
    , m_IS_ROKVYDANI(false)
    , m_IS_POCETSTRAN(false)
    , m_IS_ANOTACE(false)
    , m_IS_KLICOVESLOVO(false) {}

bool CSetKnihy::OtevriKnihu(qint32 nIdKnihy) {
    Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"), {nIdKnihy});
    return !IsEOF();
}

QString CSetKnihy::GetDefaultSQL() const {
    return QStringLiteral("KNIHY");
}

// The method called for a member decides its column's type: CENA, the only Single, becomes REAL. A
// renamed or added column makes OverTabulky refuse files that lack it.
void CSetKnihy::DoFieldExchange(CFieldExchange& fx) {
    fx.Long("ID_KNIHY_KNIHY", m_ID_KNIHY_KNIHY);
    fx.Long("ID_KATEGORIE_KNIHY", m_ID_KATEGORIE_KNIHY);
    fx.Long("ID_LIDE_KNIHY", m_ID_LIDE_KNIHY);
    fx.Long("ID_VYPUJCKY_KNIHY", m_ID_VYPUJCKY_KNIHY);
    fx.Text("KOD", m_KOD);
    fx.Long("PRIRUSTEK", m_PRIRUSTEK);
    fx.Text("NAZEV", m_NAZEV);
    fx.Text("AUTOR", m_AUTOR);
    fx.Long("DATUM_PORIZENI", m_DATUM_PORIZENI);
    fx.Single("CENA", m_CENA);
    fx.Long("ROK_VYDANI", m_ROK_VYDANI);
    fx.Text("KLICOVA_SLOVA", m_KLICOVA_SLOVA);
    fx.Text("VYDAVATEL", m_VYDAVATEL);
    fx.Long("POCET_STRAN", m_POCET_STRAN);
    fx.Text("ANOTACE", m_ANOTACE);
    fx.Bool("VYRAZENO", m_VYRAZENO);
    fx.Bool("VYPUJCENO", m_VYPUJCENO);
    fx.Long("DATUM_VYRAZENI", m_DATUM_VYRAZENI);
    fx.Bool("IS_VYDAVATEL", m_IS_VYDAVATEL);
    fx.Bool("IS_ROKVYDANI", m_IS_ROKVYDANI);
    fx.Bool("IS_POCETSTRAN", m_IS_POCETSTRAN);
    fx.Bool("IS_ANOTACE", m_IS_ANOTACE);
    fx.Bool("IS_KLICOVESLOVO", m_IS_KLICOVESLOVO);
}
