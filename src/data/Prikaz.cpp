/*
 * Carries one SQLite statement from preparation through binding and stepping to reading columns.
 * Svaz or SvazCislo rewinds the statement and sets the parameters, Krok moves to a row, and the
 * column readers then work on that row; Proved does the whole round for a statement whose rows are
 * of no interest. One object at a time holds the statement, and Uvolni ends that hold by
 * finalizing it or handing it to the pool. Engine errors leave as CDatabazovaChyba.
 */
#include "data/Prikaz.h"

#include "data/DatabazovaChyba.h"
#include "data/ZasobnikPrikazu.h"

#include <sqlite3.h>
#include <utility>

CPrikaz::CPrikaz(sqlite3* pDb, const QString& strSQL)
    : m_pDb(pDb)
    , m_strSQL(strSQL) {
    if (m_pDb == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    // The length is in bytes, two for each UTF-16 unit: "SELECT 1" has 8 units and passes 16. With
    // no tail pointer, only the first statement of the text is compiled.
    const int nVysledek = sqlite3_prepare16_v2(m_pDb, strSQL.utf16(),
                                               static_cast<int>(strSQL.size() * sizeof(char16_t)),
                                               &m_pPrikaz, nullptr);
    // On an error SQLite sets the statement to null, so throwing here leaks nothing although the
    // destructor will not run.
    if (nVysledek != SQLITE_OK) {
        Selhani(QStringLiteral("Příkaz nelze připravit"));
    }
    // Text with nothing but blanks or comments prepares without an error and gives no statement.
    if (m_pPrikaz == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Prázdný příkaz SQL."));
    }
}

// Takes over a statement already prepared. The text is kept because Uvolni hands it to the pool
// together with the statement.
CPrikaz::CPrikaz(CZasobnikPrikazu* pZasobnik, sqlite3* pDb, sqlite3_stmt* pPrikaz,
                 const QString& strSQL)
    : m_pZasobnik(pZasobnik)
    , m_pDb(pDb)
    , m_pPrikaz(pPrikaz)
    , m_strSQL(strSQL) {}

CPrikaz::~CPrikaz() {
    Uvolni();
}

// The source is left with no statement, so its destructor releases nothing a second time.
CPrikaz::CPrikaz(CPrikaz&& jiny) noexcept
    : m_pZasobnik(std::exchange(jiny.m_pZasobnik, nullptr))
    , m_pDb(std::exchange(jiny.m_pDb, nullptr))
    , m_pPrikaz(std::exchange(jiny.m_pPrikaz, nullptr))
    , m_strSQL(std::move(jiny.m_strSQL)) {}

CPrikaz& CPrikaz::operator=(CPrikaz&& jiny) noexcept {
    // Without this test a self-move would release the statement it is meant to keep.
    if (this != &jiny) {
        Uvolni();
        m_pZasobnik = std::exchange(jiny.m_pZasobnik, nullptr);
        m_pDb = std::exchange(jiny.m_pDb, nullptr);
        m_pPrikaz = std::exchange(jiny.m_pPrikaz, nullptr);
        m_strSQL = std::move(jiny.m_strSQL);
    }
    return *this;
}

void CPrikaz::Uvolni() {
    if (m_pPrikaz == nullptr) {
        return;
    }
    if (m_pZasobnik != nullptr) {
        m_pZasobnik->Vrat(m_strSQL, m_pPrikaz);
    } else {
        sqlite3_finalize(m_pPrikaz);
    }
    // Cleared so that a second call, or the destructor after a call, does nothing.
    m_pPrikaz = nullptr;
    m_pZasobnik = nullptr;
}

void CPrikaz::Svaz(const QVariantList& hodnoty) {
    // SQLite refuses to bind to a statement that is in the middle of its rows.
    Reset();
    // A reset keeps the old bindings; after this, parameters beyond a short list are NULL, not
    // values of the previous run.
    sqlite3_clear_bindings(m_pPrikaz);
    for (int i = 0; i < hodnoty.size(); ++i) {
        Svaz(i + 1, hodnoty.at(i));
    }
}

void CPrikaz::Svaz(int nIndex, const QVariant& hodnota) {
    int nVysledek = SQLITE_OK;
    // Under Qt 6 a null QString is not a null variant, so it goes on to the default branch and is
    // stored as empty text.
    if (hodnota.isNull()) {
        nVysledek = sqlite3_bind_null(m_pPrikaz, nIndex);
    } else {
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
            nVysledek = sqlite3_bind_int64(m_pPrikaz, nIndex, hodnota.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            nVysledek = sqlite3_bind_double(m_pPrikaz, nIndex, hodnota.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray data = hodnota.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since the local array ends with this
            // block.
            nVysledek = sqlite3_bind_blob(m_pPrikaz, nIndex, data.constData(),
                                          static_cast<int>(data.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString strText = hodnota.toString();
            nVysledek = sqlite3_bind_text16(m_pPrikaz, nIndex, strText.utf16(),
                                            static_cast<int>(strText.size() * sizeof(char16_t)),
                                            SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (nVysledek != SQLITE_OK) {
        Selhani(QStringLiteral("Hodnotu %1 nelze svázat").arg(nIndex));
    }
}

void CPrikaz::SvazCislo(qint64 nHodnota) {
    // Other parameters keep what was bound before; only ?1 is replaced.
    Reset();
    if (sqlite3_bind_int64(m_pPrikaz, 1, nHodnota) != SQLITE_OK) {
        Selhani(QStringLiteral("Hodnotu 1 nelze svázat"));
    }
}

bool CPrikaz::Krok() {
    const int nVysledek = sqlite3_step(m_pPrikaz);
    if (nVysledek == SQLITE_ROW) {
        return true;
    }
    if (nVysledek == SQLITE_DONE) {
        // No row is current after this, so columns may be read only after a true result.
        sqlite3_reset(m_pPrikaz);
        return false;
    }
    // The message belongs to the failed step; read it before the reset repeats the code.
    const QString strChyba = QString::fromUtf8(sqlite3_errmsg(m_pDb));
    sqlite3_reset(m_pPrikaz);
    throw CDatabazovaChyba(QStringLiteral("%1 (%2)").arg(strChyba, m_strSQL));
}

int CPrikaz::Proved(const QVariantList& hodnoty) {
    Svaz(hodnoty);
    while (Krok()) {
    }
    // SQLite counts the last INSERT, UPDATE or DELETE of the connection; after another kind of
    // statement the number is an older one.
    return sqlite3_changes(m_pDb);
}

void CPrikaz::Reset() {
    // The result is ignored because it only repeats an error of the last step, which Krok has
    // already thrown.
    sqlite3_reset(m_pPrikaz);
}

qint64 CPrikaz::Cislo(int nSloupec) const {
    // Columns count from 0, parameters from 1. A NULL reads as 0.
    return sqlite3_column_int64(m_pPrikaz, nSloupec);
}

double CPrikaz::Realne(int nSloupec) const {
    return sqlite3_column_double(m_pPrikaz, nSloupec);
}

QString CPrikaz::Text(int nSloupec) const {
    const void* pText = sqlite3_column_text16(m_pPrikaz, nSloupec);
    if (pText == nullptr) {
        return {};
    }
    // Asked after the text, which has by then been converted to UTF-16: 6 bytes make 3 characters.
    // The QString copies them, as the pointer dies with the next step or reset.
    const int nBajtu = sqlite3_column_bytes16(m_pPrikaz, nSloupec);
    return QString(static_cast<const QChar*>(pText), nBajtu / 2);
}

QVariant CPrikaz::Hodnota(int nSloupec) const {
    // The type is taken before any value is read, since a conversion by a reader would make it
    // unreliable.
    switch (sqlite3_column_type(m_pPrikaz, nSloupec)) {
    case SQLITE_INTEGER:
        return Cislo(nSloupec);
    case SQLITE_FLOAT:
        return Realne(nSloupec);
    case SQLITE_NULL:
        return {};
    case SQLITE_BLOB: {
        const auto* pData = static_cast<const char*>(sqlite3_column_blob(m_pPrikaz, nSloupec));
        return QByteArray(pData, sqlite3_column_bytes(m_pPrikaz, nSloupec));
    }
    default:
        return Text(nSloupec);
    }
}

int CPrikaz::PocetSloupcu() const {
    return sqlite3_column_count(m_pPrikaz);
}

void CPrikaz::Selhani(const QString& strCo) const {
    // The engine keeps only its latest message, so this must follow the failed call directly.
    throw CDatabazovaChyba(QStringLiteral("%1: %2 (%3)")
                               .arg(strCo, QString::fromUtf8(sqlite3_errmsg(m_pDb)), m_strSQL));
}
