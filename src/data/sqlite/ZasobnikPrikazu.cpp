#include "data/sqlite/ZasobnikPrikazu.h"

#include "data/DatabazovaChyba.h"

#include <sqlite3.h>

namespace {

// Enough for every text the program runs repeatedly; the texts a search builds from its
// criteria are many and used once, and beyond the bound they are simply finalized.
constexpr qsizetype nNejvicePrikazu = 96;

} // namespace

CZasobnikPrikazu::CZasobnikPrikazu(sqlite3* pDb)
    : m_pDb(pDb) {}

CZasobnikPrikazu::~CZasobnikPrikazu() {
    Vyprazdni();
}

std::unique_ptr<CPrikazSqlite> CZasobnikPrikazu::Vezmi(const QString& strSQL) {
    sqlite3_stmt* pPrikaz = m_volne.take(strSQL);
    if (pPrikaz == nullptr) {
        const int nVysledek = sqlite3_prepare_v3(m_pDb, strSQL.toUtf8().constData(), -1,
                                                 SQLITE_PREPARE_PERSISTENT, &pPrikaz, nullptr);
        if (nVysledek != SQLITE_OK || pPrikaz == nullptr) {
            sqlite3_finalize(pPrikaz);
            throw CDatabazovaChyba(QStringLiteral("Příkaz nelze připravit: %1 (%2)")
                                       .arg(QString::fromUtf8(sqlite3_errmsg(m_pDb)), strSQL));
        }
    }
    return std::unique_ptr<CPrikazSqlite>(new CPrikazSqlite(this, m_pDb, pPrikaz, strSQL));
}

void CZasobnikPrikazu::Vrat(const QString& strSQL, sqlite3_stmt* pPrikaz) {
    sqlite3_reset(pPrikaz);
    sqlite3_clear_bindings(pPrikaz);
    if (m_volne.size() >= nNejvicePrikazu || m_volne.contains(strSQL)) {
        sqlite3_finalize(pPrikaz);
        return;
    }
    m_volne.insert(strSQL, pPrikaz);
}

void CZasobnikPrikazu::Vyprazdni() {
    for (sqlite3_stmt* pPrikaz : std::as_const(m_volne)) {
        sqlite3_finalize(pPrikaz);
    }
    m_volne.clear();
}
