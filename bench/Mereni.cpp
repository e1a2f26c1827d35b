/*
 * Opens a library given by folder or generates one, then times pairs of functions in alternation
 * and prints a row of medians and their ratio for each pair. The constructor of CKnihovnaMereni
 * has to run before any measurement, because it stores the raw connection in g_pDb, whose cache is
 * released before every run. Porovnej adds a clock to its first function and passes on to
 * PorovnejVlastniCas, which does the warm-up, the loop and the printing. CtiVse and
 * CtiPodlahuSeznamu supply the engine's share of the work on the same connection.
 */
#include "Mereni.h"

#include "UkazkovaKnihovna.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/StrojSqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <malloc.h>
#include <sqlite3.h>
#include <vector>

namespace {

// Borrowed from the CDatabaze that CKnihovnaMereni owns, so nothing may be timed once that object
// is gone.
sqlite3* g_pDb = nullptr;

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

// Takes a copy because sorting reorders it. An even count averages the two middle values: 4, 1, 3,
// 2 gives (2 + 3) / 2 = 2.5. The list must not be empty.
double Median(std::vector<double> hodnoty) {
    std::sort(hodnoty.begin(), hodnoty.end());
    const std::size_t n = hodnoty.size();
    return n % 2 == 1 ? hodnoty[n / 2] : (hodnoty[n / 2 - 1] + hodnoty[n / 2]) / 2;
}

} // namespace

CKnihovnaMereni::CKnihovnaMereni(int argc, char** argv)
    : m_pDb(std::make_unique<CDatabaze>()) {
    int nKnih = 200000;
    QString strSlozka;
    // Options are read in pairs, so a last option without a value is ignored, and so is a pair
    // with an unknown name.
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString strVolba = QString::fromLocal8Bit(argv[i]);
        const QString strHodnota = QString::fromLocal8Bit(argv[i + 1]);
        if (strVolba == QLatin1String("--slozka")) {
            strSlozka = strHodnota;
        } else if (strVolba == QLatin1String("--knih")) {
            nKnih = strHodnota.toInt();
        } else if (strVolba == QLatin1String("--behu")) {
            // toInt gives 0 for text that is not a number; the lower bound of 1 keeps the lists
            // passed to Median filled.
            m_nBehu = std::max(1, strHodnota.toInt());
        }
    }
    QString strSoubor;
    if (strSlozka.isEmpty()) {
        // The folder deletes itself with this object. m_pAdresar is declared before m_pDb and is
        // therefore destroyed after it, so the database goes first.
        m_pAdresar = std::make_unique<QTemporaryDir>();
        strSoubor = QDir(m_pAdresar->path()).filePath(QString::fromLatin1(strSouborDatabaze));
        VytvorPrazdnouDatabazi(strSoubor);
        m_pDb->Open(strSoubor);
        NaplnUkazkovouKnihovnu(*m_pDb, nKnih, QDate(2024, 6, 10));
        // The filling connection is closed so that a generated library and a given one are both
        // measured through the Open below.
        m_pDb->Close();
    } else {
        strSoubor = QDir(strSlozka).filePath(QString::fromLatin1(strSouborDatabaze));
    }
    m_pDb->Open(strSoubor);
    g_pDb = HandleSqlite(*m_pDb);
    m_strPopis = QStringLiteral("%1 knih, %2 klientů, %3 MB souboru, %4 běhů, medián v ms")
                     .arg(m_pDb->Hodnota(QStringLiteral("SELECT COUNT(*) FROM KNIHY")).toInt())
                     .arg(m_pDb->Hodnota(QStringLiteral("SELECT COUNT(*) FROM LIDE")).toInt())
                     .arg(QFile(strSoubor).size() / 1048576)
                     .arg(m_nBehu);
    Vystup() << m_strPopis << "\n"
             << QStringLiteral("%1 %2 %3  %4\n")
                    .arg(QStringLiteral("program"), 10)
                    .arg(QStringLiteral("stroj"), 10)
                    .arg(QStringLiteral("poměr"), 7)
                    .arg(QStringLiteral("měření"));
    Vystup().flush();
}

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
CKnihovnaMereni::~CKnihovnaMereni() = default;

sqlite3* CKnihovnaMereni::Handle() const {
    return HandleSqlite(*m_pDb);
}

// The cast is to a reference, so another kind of engine throws std::bad_cast instead of yielding a
// null handle.
sqlite3* HandleSqlite(CDatabaze& db) {
    return dynamic_cast<CStrojSqlite&>(db.Stroj()).Handle();
}

namespace {

// A ratio above 1 means the program took longer: 3 ms against 2 ms prints 1.50. An engine time of
// zero prints 0.00 instead of dividing by it.
void Vypis(const QString& strCo, double fNase, double fStroj, const QString& strNase,
           const QString& strStroj) {
    // The three texts go in with a single arg call, so a percent sign inside a measure's name is
    // not taken for a placeholder.
    Vystup() << QStringLiteral("%1 %2 %3  %4  (%5 | %6)\n")
                    .arg(fNase, 10, 'f', 3)
                    .arg(fStroj, 10, 'f', 3)
                    .arg(fStroj > 0 ? fNase / fStroj : 0.0, 6, 'f', 2)
                    .arg(strCo, strNase, strStroj);
    Vystup().flush();
}

// Each run of either side starts alike: the engine's cache empty (as the lists leave it), the
// file in the system's cache.
void PredBehem() {
    sqlite3_db_release_memory(g_pDb);
}

// The cache is released before the clock starts, so its cost stays out of the result. 2 500 000 ns
// come back as 2.5.
double Zmer(const std::function<QString()>& fn, QString& strVysledek) {
    PredBehem();
    QElapsedTimer cas;
    cas.start();
    strVysledek = fn();
    return cas.nsecsElapsed() / 1e6;
}

} // namespace

// The two sides alternate so that a slow spell of the machine touches both. fnNase keeps its own
// time, hence the separate PredBehem before it; the engine's side gets that from Zmer. The printed
// texts are those of the last run.
void PorovnejVlastniCas(const QString& strCo, int nBehu,
                        const std::function<std::pair<double, QString>()>& fnNase,
                        const std::function<QString()>& fnStroj) {
    QString strStroj;
    PredBehem();
    fnNase();
    Zmer(fnStroj, strStroj);
    std::vector<double> nase;
    std::vector<double> stroj;
    QString strNase;
    for (int i = 0; i < nBehu; ++i) {
        PredBehem();
        const auto [fCas, strVysledek] = fnNase();
        nase.push_back(fCas);
        strNase = strVysledek;
        stroj.push_back(Zmer(fnStroj, strStroj));
    }
    Vypis(strCo, Median(nase), Median(stroj), strNase, strStroj);
}

void Porovnej(const QString& strCo, int nBehu, const std::function<QString()>& fnNase,
              const std::function<QString()>& fnStroj) {
    PorovnejVlastniCas(
        strCo, nBehu,
        [&fnNase] {
            QString strVysledek;
            const double fCas = Zmer(fnNase, strVysledek);
            return std::pair{fCas, strVysledek};
        },
        fnStroj);
}

double PametMB() {
    if (qEnvironmentVariableIsSet("TESMAR_BENCH_PAMET")) {
        const struct mallinfo2 info = mallinfo2();
        QTextStream(stderr) << "sqlite " << sqlite3_memory_used() / 1048576.0
                            << " MB, heap použito " << info.uordblks / 1048576.0 << " MB, volno "
                            << info.fordblks / 1048576.0 << " MB, mmap " << info.hblkhd / 1048576.0
                            << " MB\n";
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        for (const QByteArray& radek : status.readAll().split('\n')) {
            if (radek.startsWith("Rss")) {
                QTextStream(stderr) << radek << "\n";
            }
        }
    }
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // A line such as "VmRSS:   204800 kB" loses its six-character label, is trimmed and cut at the
    // space, and gives 204800 / 1024 = 200 MB. Without the file or the line the result is 0.
    for (const QByteArray& radek : status.readAll().split('\n')) {
        if (radek.startsWith("VmRSS:")) {
            return radek.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
        }
    }
    return 0;
}

int CtiVse(sqlite3* pDb, const char* szSQL) {
    sqlite3_stmt* pPrikaz = nullptr;
    if (sqlite3_prepare_v2(pDb, szSQL, -1, &pPrikaz, nullptr) != SQLITE_OK) {
        throw CDatabazovaChyba(QString::fromUtf8(sqlite3_errmsg(pDb)));
    }
    int nRadku = 0;
    // The sum feeds the return value, so the reading of the columns cannot be dropped as unused
    // work.
    qint64 nSoucet = 0;
    const int nSloupcu = sqlite3_column_count(pPrikaz);
    while (sqlite3_step(pPrikaz) == SQLITE_ROW) {
        ++nRadku;
        for (int i = 0; i < nSloupcu; ++i) {
            if (sqlite3_column_type(pPrikaz, i) == SQLITE_TEXT) {
                const auto* pText = static_cast<const QChar*>(sqlite3_column_text16(pPrikaz, i));
                // SQLite reports the size in bytes and QString wants UTF-16 units: 10 bytes are 5
                // characters.
                nSoucet += QString(pText, sqlite3_column_bytes16(pPrikaz, i) / 2).size();
            } else {
                nSoucet += sqlite3_column_int64(pPrikaz, i);
            }
        }
    }
    sqlite3_finalize(pPrikaz);
    return nSoucet == -1 ? -1 : nRadku;
}

// Works in two queries: the first collects every identifier, the second fetches the texts for the
// top of that list only. The reversal has to come between them, since it decides which rows are on
// the screen.
int CtiPodlahuSeznamu(sqlite3* pDb, const char* szRadky,
                      const std::function<void(sqlite3_stmt*)>& fnSvaz, bool bObracene,
                      const char* szTexty, int nObrazovka) {
    sqlite3_stmt* pPrikaz = nullptr;
    if (sqlite3_prepare_v2(pDb, szRadky, -1, &pPrikaz, nullptr) != SQLITE_OK) {
        throw CDatabazovaChyba(QString::fromUtf8(sqlite3_errmsg(pDb)));
    }
    if (fnSvaz) {
        fnSvaz(pPrikaz);
    }
    std::vector<qint64> radky;
    while (sqlite3_step(pPrikaz) == SQLITE_ROW) {
        radky.push_back(sqlite3_column_int64(pPrikaz, 0));
    }
    sqlite3_finalize(pPrikaz);
    if (bObracene) {
        std::reverse(radky.begin(), radky.end());
    }
    // Builds one placeholder per visible row: 3 gives "?, ?, ?". Zero still gives a single one,
    // which keeps the statement valid.
    const QByteArray texty = QByteArray("SELECT ") + szTexty + " WHERE rowid IN (" +
                             QByteArray("?, ").repeated(qMax(0, nObrazovka - 1)) + "?)";
    if (sqlite3_prepare_v2(pDb, texty.constData(), -1, &pPrikaz, nullptr) != SQLITE_OK) {
        throw CDatabazovaChyba(QString::fromUtf8(sqlite3_errmsg(pDb)));
    }
    for (int i = 0; i < nObrazovka; ++i) {
        // With fewer rows than the screen holds, the remaining placeholders stay unbound. SQLite
        // treats them as NULL, which matches no rowid.
        if (std::size_t(i) < radky.size()) {
            sqlite3_bind_int64(pPrikaz, i + 1, radky[std::size_t(i)]);
        }
    }
    qint64 nSoucet = 0;
    while (sqlite3_step(pPrikaz) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(pPrikaz); ++i) {
            const auto* pText = static_cast<const QChar*>(sqlite3_column_text16(pPrikaz, i));
            nSoucet += QString(pText, sqlite3_column_bytes16(pPrikaz, i) / 2).size();
        }
    }
    sqlite3_finalize(pPrikaz);
    return nSoucet == -1 ? -1 : int(radky.size());
}
