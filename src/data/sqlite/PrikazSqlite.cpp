/*
 * Drives one compiled SQLite statement: values are bound, Krok steps through the rows, and the
 * column readers serve the row for which Krok last returned true. The statement is either compiled
 * here and finalized at the end, or lent by the pool and handed back to it. Both the end of the
 * rows and a failed step reset it, so it can be bound and run again. Engine errors leave as
 * CDatabazovaChyba with the SQL text attached.
 */
#include "data/sqlite/PrikazSqlite.h"

#include "data/DatabazovaChyba.h"
#include "data/sqlite/ZasobnikPrikazu.h"

#include <sqlite3.h>

CPrikazSqlite::CPrikazSqlite(sqlite3* pDb, const QString& strSQL)
    : m_pDb(pDb)
    , m_strSQL(strSQL) {
    if (m_pDb == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    // The length is in bytes: a text of 10 UTF-16 units is passed as 20. On failure SQLite leaves
    // m_pPrikaz null, so nothing leaks although a throwing constructor never reaches the
    // destructor.
    const int nVysledek = sqlite3_prepare16_v2(m_pDb, strSQL.utf16(),
                                               static_cast<int>(strSQL.size() * sizeof(char16_t)),
                                               &m_pPrikaz, nullptr);
    if (nVysledek != SQLITE_OK) {
        Selhani(QStringLiteral("Příkaz nelze připravit"));
    }
    // A text of blanks or comments compiles without an error but yields no statement.
    if (m_pPrikaz == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Prázdný příkaz SQL."));
    }
}

// strSQL is also the key under which the destructor returns the statement, so it must be the text
// it was taken by.
CPrikazSqlite::CPrikazSqlite(CZasobnikPrikazu* pZasobnik, sqlite3* pDb, sqlite3_stmt* pPrikaz,
                             const QString& strSQL)
    : m_pZasobnik(pZasobnik)
    , m_pDb(pDb)
    , m_pPrikaz(pPrikaz)
    , m_strSQL(strSQL) {}

CPrikazSqlite::~CPrikazSqlite() {
    if (m_pZasobnik != nullptr) {
        // Vrat resets the statement and clears its bindings, so the next taker meets no old
        // values. The pool must still exist at this point.
        m_pZasobnik->Vrat(m_strSQL, m_pPrikaz);
    } else {
        sqlite3_finalize(m_pPrikaz);
    }
}

void CPrikazSqlite::PredVazbou() {
    // SQLite refuses to bind to a statement that has been stepped and not reset. After the last
    // row or an error Krok has reset it already, so this concerns a run abandoned between rows.
    if (sqlite3_stmt_busy(m_pPrikaz)) {
        sqlite3_reset(m_pPrikaz);
    }
}

void CPrikazSqlite::Zkontroluj(int nVysledek, int nIndex) const {
    if (nVysledek != SQLITE_OK) {
        Selhani(QStringLiteral("Hodnotu %1 nelze svázat").arg(nIndex));
    }
}

void CPrikazSqlite::ZrusVazby() {
    sqlite3_clear_bindings(m_pPrikaz);
}

void CPrikazSqlite::Svaz(int nIndex, const QVariant& hodnota) {
    if (hodnota.isNull()) {
        SvazNull(nIndex);
        return;
    }
    switch (hodnota.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        // Integers of every width share one 64-bit binding; true goes in as 1.
        SvazCislo(nIndex, hodnota.toLongLong());
        break;
    case QMetaType::Float:
    case QMetaType::Double:
        PredVazbou();
        Zkontroluj(sqlite3_bind_double(m_pPrikaz, nIndex, hodnota.toDouble()), nIndex);
        break;
    case QMetaType::QByteArray: {
        const QByteArray data = hodnota.toByteArray();
        PredVazbou();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because data dies with this
        // block.
        Zkontroluj(sqlite3_bind_blob(m_pPrikaz, nIndex, data.constData(),
                                     static_cast<int>(data.size()), SQLITE_TRANSIENT),
                   nIndex);
        break;
    }
    // Other types go in as their text, a QDate for instance in the ISO form 2024-03-05.
    default:
        SvazText(nIndex, hodnota.toString());
        break;
    }
}

void CPrikazSqlite::SvazCislo(int nIndex, qint64 nHodnota) {
    PredVazbou();
    Zkontroluj(sqlite3_bind_int64(m_pPrikaz, nIndex, nHodnota), nIndex);
}

void CPrikazSqlite::SvazText(int nIndex, const QString& strHodnota) {
    PredVazbou();
    Zkontroluj(sqlite3_bind_text16(m_pPrikaz, nIndex, strHodnota.utf16(),
                                   static_cast<int>(strHodnota.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT),
               nIndex);
}

void CPrikazSqlite::SvazNull(int nIndex) {
    PredVazbou();
    Zkontroluj(sqlite3_bind_null(m_pPrikaz, nIndex), nIndex);
}

bool CPrikazSqlite::Krok() {
    const int nVysledek = sqlite3_step(m_pPrikaz);
    if (nVysledek == SQLITE_ROW) {
        return true;
    }
    if (nVysledek == SQLITE_DONE) {
        // Resetting at once ends the read and its lock without waiting for the destructor. The
        // bindings survive a reset, so the same values can be run again.
        sqlite3_reset(m_pPrikaz);
        return false;
    }
    // The message belongs to the failed step; read it before the reset repeats the code.
    const QString strChyba = QString::fromUtf8(sqlite3_errmsg(m_pDb));
    // The low byte of an extended code is its basic code: SQLITE_BUSY_SNAPSHOT, 517, gives 517 &
    // 0xff = 5, which is SQLITE_BUSY.
    const int nZakladni = sqlite3_extended_errcode(m_pDb) & 0xff;
    // Compared whole, since the low byte would be the same for other broken constraints, such as
    // NOT NULL.
    const bool bJedinecnost = sqlite3_extended_errcode(m_pDb) == SQLITE_CONSTRAINT_UNIQUE;
    sqlite3_reset(m_pPrikaz);
    throw CDatabazovaChyba(QStringLiteral("%1 (%2)").arg(strChyba, m_strSQL),
                           bJedinecnost ? CDatabazovaChyba::EDruh::Jedinecnost
                           : nZakladni == SQLITE_BUSY || nZakladni == SQLITE_LOCKED
                               ? CDatabazovaChyba::EDruh::Zamcena
                               : CDatabazovaChyba::EDruh::Obecna);
}

int CPrikazSqlite::Proved() {
    while (Krok()) {
    }
    // SQLite counts the rows of the last INSERT, UPDATE or DELETE, so the result has a meaning
    // only after such a statement.
    return sqlite3_changes(m_pDb);
}

void CPrikazSqlite::Reset() {
    sqlite3_reset(m_pPrikaz);
}

qint64 CPrikazSqlite::Cislo(int nSloupec) const {
    return sqlite3_column_int64(m_pPrikaz, nSloupec);
}

double CPrikazSqlite::Realne(int nSloupec) const {
    return sqlite3_column_double(m_pPrikaz, nSloupec);
}

QString CPrikazSqlite::Text(int nSloupec) const {
    const void* pText = sqlite3_column_text16(m_pPrikaz, nSloupec);
    if (pText == nullptr) {
        return {};
    }
    // Asked after the text, because the conversion to UTF-16 can change the size. It counts bytes,
    // hence the halving.
    const int nBajtu = sqlite3_column_bytes16(m_pPrikaz, nSloupec);
    return QString(static_cast<const QChar*>(pText), nBajtu / 2);
}

QVariant CPrikazSqlite::Hodnota(int nSloupec) const {
    switch (sqlite3_column_type(m_pPrikaz, nSloupec)) {
    case SQLITE_INTEGER:
        return Cislo(nSloupec);
    case SQLITE_FLOAT:
        return Realne(nSloupec);
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB: {
        // The memory belongs to SQLite and lasts only until the next step or reset, so the bytes
        // are copied out.
        const auto* pData = static_cast<const char*>(sqlite3_column_blob(m_pPrikaz, nSloupec));
        return QByteArray(pData, sqlite3_column_bytes(m_pPrikaz, nSloupec));
    }
    default:
        return Text(nSloupec);
    }
}

// Ask before reading the same column as another type: SQLite leaves the column type undefined
// after a conversion.
bool CPrikazSqlite::JeNull(int nSloupec) const {
    return sqlite3_column_type(m_pPrikaz, nSloupec) == SQLITE_NULL;
}

int CPrikazSqlite::PocetSloupcu() const {
    return sqlite3_column_count(m_pPrikaz);
}

// The message is the connection's latest, so this must be called before any other call on m_pDb
// replaces it.
void CPrikazSqlite::Selhani(const QString& strCo) const {
    throw CDatabazovaChyba(QStringLiteral("%1: %2 (%3)")
                               .arg(strCo, QString::fromUtf8(sqlite3_errmsg(m_pDb)), m_strSQL));
}
