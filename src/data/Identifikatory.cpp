#include "data/Identifikatory.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetIDS.h"

#include <limits>

namespace {

const char* SloupecCitace(ECitac citac) {
    switch (citac) {
    case ECitac::Knihy:
        return "ID_KNIHY_FIRSTFREE";
    case ECitac::Lide:
        return "ID_LIDE_FIRSTFREE";
    case ECitac::Kategorie:
        return "ID_KATEGORIE_FIRSTFREE";
    case ECitac::Vypujcky:
        return "ID_VYPUJCKY_FIRSTFREE";
    case ECitac::Vraceni:
        break;
    }
    return "ID_VRACENI_FIRSTFREE";
}

void OtevriRadek(CSetIDS& ids) {
    ids.Open();
    if (ids.IsEOF()) {
        throw CDatabazovaChyba(QStringLiteral("Tabulka IDS nemá žádný řádek."));
    }
}

} // namespace

// One statement reads and raises the counter: on a server the row stays locked by it until the
// caller's transaction ends, so a second desk waits for the number after this one instead of
// reading the same.
qint32 VezmiCislo(CDatabaze& db, ECitac citac) {
    const QString strSloupec = QLatin1String(SloupecCitace(citac));
    const QVariant cislo = db.Hodnota(
        QStringLiteral("UPDATE IDS SET %1 = %1 + 1 WHERE %1 < ? RETURNING %1 - 1").arg(strSloupec),
        {std::numeric_limits<qint32>::max()});
    if (cislo.isValid()) {
        return cislo.toInt();
    }
    if (db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM IDS")).toInt() == 0) {
        throw CDatabazovaChyba(QStringLiteral("Tabulka IDS nemá žádný řádek."));
    }
    throw CDatabazovaChyba(QStringLiteral("Čítač identifikátorů je vyčerpán."));
}

qint32 NavrhniPrirustek(CDatabaze& db) {
    CSetIDS ids(&db);
    OtevriRadek(ids);
    if (ids.m_PRIRUSTEK_MAX == std::numeric_limits<qint32>::max()) {
        throw CDatabazovaChyba(QStringLiteral("Přírůstková čísla jsou vyčerpána."));
    }
    return ids.m_PRIRUSTEK_MAX + 1;
}

// The condition is evaluated on the row as it is when the statement gets it, so two desks
// raising it at once leave the higher number.
void ZvysPrirustekMax(CDatabaze& db, qint32 nPrirustek) {
    db.Proved(QStringLiteral("UPDATE IDS SET PRIRUSTEK_MAX = ? WHERE PRIRUSTEK_MAX < ?"),
              {nPrirustek, nPrirustek});
}
