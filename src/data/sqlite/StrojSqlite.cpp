#include "data/sqlite/StrojSqlite.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/RozsireniSqlite.h"
#include "data/sqlite/UvolneniPameti.h"
#include "data/sqlite/ZasobnikPrikazu.h"

#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>
#include <sqlite3.h>

namespace {

QString NoveJmenoSpojeni() {
    static std::atomic<int> s_nPoradi{0};
    return QStringLiteral("tesmar-%1").arg(++s_nPoradi);
}

} // namespace

CStrojSqlite::CStrojSqlite(const QString& strCesta) {
    if (!QFileInfo(strCesta).isFile()) {
        // The driver would quietly create an empty file in its place.
        throw CDatabazovaChyba(QStringLiteral("Soubor databáze %1 neexistuje.").arg(strCesta));
    }
    m_strJmenoSpojeni = NoveJmenoSpojeni();
    try {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_strJmenoSpojeni);
        db.setDatabaseName(strCesta);
        // The driver waits 5 s for a lock by default; a second copy must fail at once.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
        if (!db.open()) {
            throw CDatabazovaChyba(db.lastError().text());
        }
        const QVariant handle = db.driver()->handle();
        if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0 ||
            *static_cast<sqlite3* const*>(handle.constData()) == nullptr) {
            throw CDatabazovaChyba(QStringLiteral("Ovladač SQLite nevydal své spojení."));
        }
        m_pHandle = *static_cast<sqlite3* const*>(handle.constData());
        m_pPrikazy = std::make_unique<CZasobnikPrikazu>(m_pHandle);
        // A rollback the engine makes itself after an error; those the program asks for
        // through ProvedPrimo it counts already.
        sqlite3_rollback_hook(
            m_pHandle,
            [](void* pStroj) {
                auto* pSqlite = static_cast<CStrojSqlite*>(pStroj);
                if (!pSqlite->m_bPrimo) {
                    pSqlite->ZapocitejVraceni();
                }
            },
            this);
        m_strCesta = strCesta;
        RegistrujRozsireni(m_pHandle);

        // The exclusive lock taken by BEGIN EXCLUSIVE stays after COMMIT in this locking mode,
        // so it is held until the connection closes.
        ProvedPrimo("PRAGMA locking_mode=EXCLUSIVE");
        ProvedPrimo("BEGIN EXCLUSIVE");
        OverTabulky(m_pHandle);
        ProvedPrimo("COMMIT");
        // No WAL: the closed file alone is the whole database, and the backup copies it.
        ProvedPrimo("PRAGMA journal_mode=DELETE");
        ProvedPrimo("PRAGMA synchronous=FULL");
        // Reports walk a large table in index order, that is in random order of its pages;
        // the default cache of 2 MB would read most of them from the file again.
        ProvedPrimo("PRAGMA cache_size=-65536");
    } catch (const CDatabazovaChyba&) {
        Zavri();
        throw;
    }
}

CStrojSqlite::~CStrojSqlite() {
    Zavri();
}

void CStrojSqlite::Zavri() {
    // The driver cannot close a connection that still has statements.
    m_pPrikazy.reset();
    if (m_pHandle != nullptr) {
        sqlite3_rollback_hook(m_pHandle, nullptr, nullptr);
        if (!sqlite3_get_autocommit(m_pHandle)) {
            sqlite3_exec(m_pHandle, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    m_pHandle = nullptr;
    if (!m_strJmenoSpojeni.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_strJmenoSpojeni, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_strJmenoSpojeni);
        m_strJmenoSpojeni.clear();
    }
}

QSqlDatabase CStrojSqlite::Spojeni() const {
    return QSqlDatabase::database(m_strJmenoSpojeni, false);
}

std::unique_ptr<CPrikazStroje> CStrojSqlite::Priprav(const QString& strSQL) {
    return m_pPrikazy->Vezmi(strSQL);
}

void CStrojSqlite::ProvedPrimo(const QString& strSQL) {
    ProvedPrimo(strSQL.toUtf8().constData());
}

void CStrojSqlite::ProvedPrimo(const char* szSQL) {
    char* szChyba = nullptr;
    m_bPrimo = true;
    const int nKod = sqlite3_exec(m_pHandle, szSQL, nullptr, nullptr, &szChyba);
    m_bPrimo = false;
    if (nKod != SQLITE_OK) {
        const QString strChyba = QString::fromUtf8(szChyba != nullptr ? szChyba : "?");
        sqlite3_free(szChyba);
        const int nZakladni = nKod & 0xff;
        throw CDatabazovaChyba(QStringLiteral("%1 (%2)").arg(strChyba, QString::fromUtf8(szSQL)),
                               nZakladni == SQLITE_BUSY || nZakladni == SQLITE_LOCKED
                                   ? CDatabazovaChyba::EDruh::Zamcena
                                   : CDatabazovaChyba::EDruh::Obecna);
    }
}

qint64 CStrojSqlite::PocetZmen() const {
    return sqlite3_total_changes64(m_pHandle);
}

void CStrojSqlite::UvolniPamet() {
    ::UvolniPamet(m_pHandle);
}

// The check reads every text index in the collation registered on this connection, so an
// index built under another order is found too.
QStringList CStrojSqlite::ZkontrolujIntegritu() {
    QStringList problemy;
    CPrikazSqlite kontrola(m_pHandle, QStringLiteral("PRAGMA integrity_check"));
    while (kontrola.Krok()) {
        const QString strProblem = kontrola.Text(0);
        if (strProblem != QLatin1String("ok")) {
            problemy.append(QStringLiteral("Soubor: ") + strProblem);
        }
    }
    return problemy;
}

void CStrojSqlite::ObnovIndexy() {
    ProvedPrimo("REINDEX");
}

CStroj::EStavTransakce CStrojSqlite::StavTransakce() const {
    // A failed statement leaves an SQLite transaction as it was; some errors (a full disk, an
    // I/O error) end it in the engine itself.
    return sqlite3_get_autocommit(m_pHandle) ? EStavTransakce::Zadna : EStavTransakce::Trva;
}
