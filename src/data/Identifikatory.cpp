#include "data/Identifikatory.h"

#include "data/DatabazovaChyba.h"
#include "data/SetIDS.h"

#include <limits>

namespace {

qint32& Citac(CSetIDS& ids, ECitac citac) {
    switch (citac) {
    case ECitac::Knihy:
        return ids.m_ID_KNIHY_FIRSTFREE;
    case ECitac::Lide:
        return ids.m_ID_LIDE_FIRSTFREE;
    case ECitac::Kategorie:
        return ids.m_ID_KATEGORIE_FIRSTFREE;
    case ECitac::Vypujcky:
        return ids.m_ID_VYPUJCKY_FIRSTFREE;
    case ECitac::Vraceni:
        break;
    }
    return ids.m_ID_VRACENI_FIRSTFREE;
}

void OtevriRadek(CSetIDS& ids) {
    ids.Open();
    if (ids.IsEOF()) {
        throw CDatabazovaChyba(QStringLiteral("Tabulka IDS nemá žádný řádek."));
    }
}

} // namespace

qint32 VezmiCislo(CDatabaze& db, ECitac citac) {
    CSetIDS ids(&db);
    OtevriRadek(ids);
    ids.Edit();
    qint32& nCitac = Citac(ids, citac);
    const qint32 nCislo = nCitac;
    if (nCislo == std::numeric_limits<qint32>::max()) {
        throw CDatabazovaChyba(QStringLiteral("Čítač identifikátorů je vyčerpán."));
    }
    nCitac = nCislo + 1;
    ids.Update();
    return nCislo;
}

qint32 NavrhniPrirustek(CDatabaze& db) {
    CSetIDS ids(&db);
    OtevriRadek(ids);
    if (ids.m_PRIRUSTEK_MAX == std::numeric_limits<qint32>::max()) {
        throw CDatabazovaChyba(QStringLiteral("Přírůstková čísla jsou vyčerpána."));
    }
    return ids.m_PRIRUSTEK_MAX + 1;
}

void ZvysPrirustekMax(CDatabaze& db, qint32 nPrirustek) {
    CSetIDS ids(&db);
    OtevriRadek(ids);
    if (ids.m_PRIRUSTEK_MAX < nPrirustek) {
        ids.Edit();
        ids.m_PRIRUSTEK_MAX = nPrirustek;
        ids.Update();
    }
}
