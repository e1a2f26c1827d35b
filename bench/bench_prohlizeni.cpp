// Times the browsing page on a large library: entering it (the set over the books in stock,
// the last one shown) and moving by 40 books from the end to the start and back, each beside
// the same result read straight from the same connection with the engine's own statements.
// Prints medians over several runs and their ratio, and how much memory the page's set holds.

#include "Mereni.h"

#include "UkazkovaKnihovna.h"

#include "app/Tesmar2App.h"
#include "catalogue/PageProhlizeni.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/PrikazSqlite.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// An odd number, so the median is a time really measured and not a mean of two.
constexpr int nBehu = 5;
// Sets the step of the direct reading only; the page moves by its own. The two must agree for the
// ratio to mean anything, and the numbers of steps printed at the end show whether they do.
constexpr int nKrok = 40;

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

// Of five sorted times it takes index 2, the third, so one slow run, such as the first with cold
// caches, does not move the result. The work is repeated on the same objects, so it must leave a
// state it can start from again.
double Median(const std::function<void()>& fnPrace) {
    std::vector<double> casy;
    for (int i = 0; i < nBehu; ++i) {
        QElapsedTimer cas;
        cas.start();
        fnPrace();
        casy.push_back(static_cast<double>(cas.nsecsElapsed()) / 1e6);
    }
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

void Porovnej(const QString& strCo, double dStranka, double dPrimo) {
    // A direct time of zero prints the ratio 0.0 instead of dividing by it. The description is
    // filled in last, so a percent sign in it cannot be taken for a marker by a later arg.
    Vystup() << QStringLiteral("%1 ms  stránka, %2 ms  přímo, poměr %3  %4\n")
                    .arg(dStranka, 9, 'f', 2)
                    .arg(dPrimo, 9, 'f', 2)
                    .arg(dPrimo > 0 ? dStranka / dPrimo : 0.0, 6, 'f', 1)
                    .arg(strCo);
    Vystup().flush();
}

// Resident memory of the process in kB (Linux).
qint64 PametKB() {
    QFile soubor(QStringLiteral("/proc/self/status"));
    if (!soubor.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& radek : soubor.readAll().split('\n')) {
        if (radek.startsWith("VmRSS:")) {
            // The name with its colon has 6 characters. From "VmRSS: 123456 kB" the rest is
            // trimmed to "123456 kB" and the part before the space gives 123456.
            return radek.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

// What the page shows of one book, read directly: the row, its category and its client.
class CPrimeCteni {
public:
    // Both statements are prepared once here and then bound anew for each book, so the preparation
    // is not part of the measured steps.
    explicit CPrimeCteni(CDatabaze& db)
        : m_kategorie(HandleSqlite(db),
                      QStringLiteral("SELECT * FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = ?"))
        , m_klient(HandleSqlite(db), QStringLiteral("SELECT * FROM LIDE WHERE ID_LIDE_LIDE = ?")) {}

    // Reads the current row of the statement as the page would show it; its book number.
    qint64 Zobraz(CPrikazSqlite& kniha) {
        for (int i = 0; i < kniha.PocetSloupcu(); ++i) {
            m_hodnoty.append(kniha.Hodnota(i));
        }
        m_kategorie.SvazCislo(1, kniha.Cislo(1));
        if (m_kategorie.Krok()) {
            m_hodnoty.append(m_kategorie.Text(1));
            m_kategorie.Reset();
        }
        // The value -1 stands for no client, and the second lookup is then skipped.
        if (kniha.Cislo(2) != -1) {
            m_klient.SvazCislo(1, kniha.Cislo(2));
            if (m_klient.Krok()) {
                m_hodnoty.append(m_klient.Text(1));
                m_klient.Reset();
            }
        }
        m_hodnoty.clear();
        return kniha.Cislo(5);
    }

private:
    CPrikazSqlite m_kategorie;
    CPrikazSqlite m_klient;
    QVariantList m_hodnoty;
};

} // namespace

int main(int argc, char** argv) {
    // Must come before the application object, because Qt chooses the platform plugin while
    // constructing it. With "offscreen" the page runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CTesmar2App aplikace(argc, argv);
    // The first argument is the number of books, 200000 when it is missing. Text that is not a
    // number becomes 0.
    const int nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    QTemporaryDir adresar;
    const QString strSoubor = QDir(adresar.path()).filePath(QString::fromLatin1(strSouborDatabaze));
    try {
        VytvorPrazdnouDatabazi(strSoubor);
        CDatabaze db;
        db.Open(strSoubor);
        // The day is a constant, so it does not change with the day the benchmark is run.
        NaplnUkazkovouKnihovnu(db, nKnih, QDate(2024, 6, 10));
        aplikace.m_pDB = &db;
        Vystup() << QStringLiteral("%1 knih, medián z %2 běhů\n").arg(nKnih).arg(nBehu);

        CPageProhlizeni stranka(*Aplikace());
        auto* pPrirustek = stranka.findChild<QLineEdit*>(QStringLiteral("editPrirustek"));
        const qint64 nPametPred = PametKB();
        // Closing comes first so that each run enters the page anew, and it is part of the time.
        // After the last run the page stays open, as the memory reading and the moves below need.
        const double dVstup = Median([&] {
            stranka.priDeaktivaci();
            if (!stranka.priAktivaci()) {
                throw CDatabazovaChyba(QStringLiteral("Stránka se neotevřela."));
            }
        });
        const qint64 nPametPo = PametKB();
        const QString strPosledni = pPrirustek->text();

        CPrimeCteni prime(db);
        // Besides being printed, this number is where the direct moves start and end, so this
        // measurement has to run before them. It stays -1 when no book is in stock.
        qint64 nPrimoPosledni = -1;
        const double dVstupPrimo = Median([&] {
            CPrikazSqlite posledni(
                HandleSqlite(db),
                QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO ORDER BY "
                               "KNIHY.PRIRUSTEK DESC LIMIT 1"));
            if (posledni.Krok()) {
                nPrimoPosledni = prime.Zobraz(posledni);
            }
        });
        Porovnej(QStringLiteral("otevření stránky a poslední kniha (%1, přímo %2)")
                     .arg(strPosledni)
                     .arg(nPrimoPosledni),
                 dVstup, dVstupPrimo);

        int nKrokuStranky = 0;
        const double dPohyb = Median([&] {
            // Set to zero in every run, so the number printed is that of one pass and not the sum
            // of five.
            nKrokuStranky = 0;
            stranka.Navigace(ENavigace::Posledni);
            while (stranka.NavigacePovolena(ENavigace::StrankaZpet)) {
                stranka.Navigace(ENavigace::StrankaZpet);
                ++nKrokuStranky;
            }
            while (stranka.NavigacePovolena(ENavigace::StrankaVpred)) {
                stranka.Navigace(ENavigace::StrankaVpred);
                ++nKrokuStranky;
            }
        });
        // Directly: the book 40 places on by the accession-number index, from the one shown.
        int nKrokuPrimo = 0;
        const double dPohybPrimo = Median([&] {
            nKrokuPrimo = 0;
            // Skipping 39 books and taking one lands on the 40th before the current number: from
            // 100 in an unbroken series it is 60.
            CPrikazSqlite zpet(HandleSqlite(db),
                               QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                                              "KNIHY.PRIRUSTEK < ? ORDER BY KNIHY.PRIRUSTEK DESC "
                                              "LIMIT 1 OFFSET %1")
                                   .arg(nKrok - 1));
            CPrikazSqlite vpred(HandleSqlite(db),
                                QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND "
                                               "KNIHY.PRIRUSTEK > ? ORDER BY KNIHY.PRIRUSTEK "
                                               "LIMIT 1 OFFSET %1")
                                    .arg(nKrok - 1));
            CPrikazSqlite prvni(HandleSqlite(db),
                                QStringLiteral("SELECT * FROM KNIHY WHERE NOT "
                                               "KNIHY.VYRAZENO ORDER BY KNIHY.PRIRUSTEK "
                                               "LIMIT 1"));
            CPrikazSqlite posledni(HandleSqlite(db),
                                   QStringLiteral("SELECT * FROM KNIHY WHERE NOT "
                                                  "KNIHY.VYRAZENO ORDER BY "
                                                  "KNIHY.PRIRUSTEK DESC LIMIT 1"));
            // Moves by one step, or to the edge when fewer than 40 books remain. With books 1 to
            // 100 the way back is 100, 60, 20, 1 and the way forward 1, 41, 81, 100, six steps in
            // all. The used statement is reset so that it can run again.
            const auto fnJdi = [&](CPrikazSqlite& krok, CPrikazSqlite& kraj, qint64& nPrirustek) {
                krok.Svaz({nPrirustek});
                CPrikazSqlite& radek = krok.Krok() ? krok : kraj;
                if (&radek == &kraj && !kraj.Krok()) {
                    return;
                }
                nPrirustek = prime.Zobraz(radek);
                radek.Reset();
                ++nKrokuPrimo;
            };
            qint64 nPrirustek = nPrimoPosledni;
            // The reset is needed because the same statement serves as the edge in fnJdi. With no
            // books this gives -1, equal to nPrimoPosledni, and neither loop below starts.
            const qint64 nPrvni = [&] {
                const bool bJe = prvni.Krok();
                const qint64 n = bJe ? prvni.Cislo(5) : -1;
                prvni.Reset();
                return n;
            }();
            while (nPrirustek != nPrvni) {
                fnJdi(zpet, prvni, nPrirustek);
            }
            while (nPrirustek != nPrimoPosledni) {
                fnJdi(vpred, posledni, nPrirustek);
            }
        });
        Porovnej(QStringLiteral("po 40 knihách od konce na začátek a zpět (%1 kroků, přímo %2)")
                     .arg(nKrokuStranky)
                     .arg(nKrokuPrimo),
                 dPohyb, dPohybPrimo);
        Vystup() << QStringLiteral(
                        "paměť otevřené stránky: %1 kB (tabulka KNIHY v souboru %2 kB)\n")
                        .arg(nPametPo - nPametPred)
                        .arg(QFileInfo(strSoubor).size() / 1024);
        // The database ends with the try block while the application object lives on to the end of
        // main, so the page is closed and the pointer cleared before that.
        stranka.priDeaktivaci();
        aplikace.m_pDB = nullptr;
    } catch (const CDatabazovaChyba& chyba) {
        Vystup() << "Chyba databáze: " << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
