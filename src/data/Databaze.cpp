#include "data/Databaze.h"

#include "data/DatabazovaChyba.h"
#include "data/Prikaz.h"
#include "data/RecordSet.h"
#include "data/RozsireniSqlite.h"
#include "data/Schema.h"
#include "data/ZasobnikPrikazu.h"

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

QString JmenoBodu(int nUroven) {
    return QStringLiteral("uroven%1").arg(nUroven);
}

} // namespace

CDatabaze::CDatabaze() = default;

CDatabaze::~CDatabaze() {
    Close();
}

void CDatabaze::Open(const QString& strCesta) {
    Close();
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
        // Any rollback, also one the engine makes itself after an error.
        sqlite3_rollback_hook(
            m_pHandle, [](void* pDb) { ++static_cast<CDatabaze*>(pDb)->m_nVraceni; }, this);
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
    } catch (const CDatabazovaChyba& chyba) {
        Close();
        throw CDatabazovaChyba(
            QStringLiteral("Databázi %1 nelze otevřít: %2").arg(strCesta, chyba.Popis()),
            chyba.Druh());
    }
}

void CDatabaze::Close() {
    // A record set closing unregisters itself, so work on a copy.
    const QList<CRecordSet*> sety = m_otevreneSety;
    for (CRecordSet* pSet : sety) {
        pSet->Close();
    }
    m_otevreneSety.clear();
    // The driver cannot close a connection that still has statements.
    m_pPrikazy.reset();
    if (m_pHandle != nullptr && !sqlite3_get_autocommit(m_pHandle)) {
        sqlite3_exec(m_pHandle, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    m_nUrovenTransakce = 0;
    m_pHandle = nullptr;
    m_strCesta.clear();
    if (!m_strJmenoSpojeni.isEmpty()) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_strJmenoSpojeni, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(m_strJmenoSpojeni);
        m_strJmenoSpojeni.clear();
    }
}

bool CDatabaze::IsOpen() const {
    return m_pHandle != nullptr;
}

CZasobnikPrikazu& CDatabaze::Prikazy() const {
    if (m_pPrikazy == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    return *m_pPrikazy;
}

QString CDatabaze::Cesta() const {
    return m_strCesta;
}

QSqlDatabase CDatabaze::Spojeni() const {
    return QSqlDatabase::database(m_strJmenoSpojeni, false);
}

void CDatabaze::ZacniTransakci() {
    if (m_nUrovenTransakce == 0) {
        ProvedPrimo("BEGIN");
    } else {
        ProvedPrimo(("SAVEPOINT " + JmenoBodu(m_nUrovenTransakce)).toUtf8().constData());
    }
    ++m_nUrovenTransakce;
}

void CDatabaze::Potvrd() {
    if (m_nUrovenTransakce == 0) {
        throw CDatabazovaChyba(QStringLiteral("Potvrzení bez zahájené transakce."));
    }
    if (m_nUrovenTransakce == 1) {
        ProvedPrimo("COMMIT");
    } else {
        ProvedPrimo(("RELEASE " + JmenoBodu(m_nUrovenTransakce - 1)).toUtf8().constData());
    }
    --m_nUrovenTransakce;
}

void CDatabaze::Vrat() {
    if (m_nUrovenTransakce == 0) {
        return;
    }
    ++m_nVraceni;
    --m_nUrovenTransakce;
    if (sqlite3_get_autocommit(m_pHandle)) {
        // Some errors (a full disk, an I/O error) end the transaction in the engine itself.
        m_nUrovenTransakce = 0;
        return;
    }
    if (m_nUrovenTransakce == 0) {
        ProvedPrimo("ROLLBACK");
    } else {
        const QByteArray bod = JmenoBodu(m_nUrovenTransakce).toUtf8();
        ProvedPrimo(("ROLLBACK TO " + bod).constData());
        ProvedPrimo(("RELEASE " + bod).constData());
    }
}

bool CDatabaze::JeTransakce() const {
    return m_nUrovenTransakce > 0;
}

int CDatabaze::Proved(const QString& strSQL, const QVariantList& parametry) {
    CPrikaz prikaz = Prikazy().Vezmi(strSQL);
    return prikaz.Proved(parametry);
}

QVariant CDatabaze::Hodnota(const QString& strSQL, const QVariantList& parametry) {
    CPrikaz prikaz = Prikazy().Vezmi(strSQL);
    prikaz.Svaz(parametry);
    if (!prikaz.Krok()) {
        return {};
    }
    QVariant hodnota = prikaz.Hodnota(0);
    prikaz.Reset();
    return hodnota;
}

void CDatabaze::Prihlas(CRecordSet* pSet) {
    if (!m_otevreneSety.contains(pSet)) {
        m_otevreneSety.append(pSet);
    }
}

void CDatabaze::Odhlas(CRecordSet* pSet) {
    m_otevreneSety.removeOne(pSet);
}

void CDatabaze::ProvedPrimo(const char* szSQL) {
    if (m_pHandle == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    char* szChyba = nullptr;
    if (const int nKod = sqlite3_exec(m_pHandle, szSQL, nullptr, nullptr, &szChyba);
        nKod != SQLITE_OK) {
        const QString strChyba = QString::fromUtf8(szChyba != nullptr ? szChyba : "?");
        sqlite3_free(szChyba);
        const int nZakladni = nKod & 0xff;
        throw CDatabazovaChyba(QStringLiteral("%1 (%2)").arg(strChyba, QString::fromUtf8(szSQL)),
                               nZakladni == SQLITE_BUSY || nZakladni == SQLITE_LOCKED
                                   ? CDatabazovaChyba::EDruh::Zamcena
                                   : CDatabazovaChyba::EDruh::Obecna);
    }
}

CTransakce::~CTransakce() {
    if (!m_bHotovo) {
        try {
            m_db.Vrat();
        } catch (const CDatabazovaChyba&) {
            // A destructor may run while another exception unwinds; the engine has already
            // undone what it could not keep.
        }
    }
}

void CTransakce::Potvrd() {
    m_db.Potvrd();
    m_bHotovo = true;
}
