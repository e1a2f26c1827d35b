// Times the program's start, from the start of the process to the first paint of its main
// window, on an empty database and on a large library, beside an empty Qt main window built
// with the same flags (PrazdneOkno.cpp), and compares their resident memory once they are idle.
// The first paint is the first flush of a window that Qt's own painting log reports. Each
// figure is the median of several runs, the program's and the window's taken in turns. Run
// under a display, e.g. xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench/bench_spusteni
// [--knih N | --slozka DIR] [--behu R] (preset bench); --slozka takes a copy of the database a
// `tesmar-db demo DIR --books N` made.

#include "UkazkovaKnihovna.h"

#include "data/Databaze.h"
#include "data/Schema.h"
#include "settings/Nastaveni.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <vector>

namespace {

// How long a started program is left alone before its memory is read.
constexpr int nKlidMs = 500;

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

double Median(std::vector<double> hodnoty) {
    std::sort(hodnoty.begin(), hodnoty.end());
    const std::size_t n = hodnoty.size();
    return n % 2 == 1 ? hodnoty[n / 2] : (hodnoty[n / 2 - 1] + hodnoty[n / 2]) / 2;
}

struct SBeh {
    double dDoVykresleni = 0; // ms
    double dPametMiB = 0;
};

double RezidentniMiB(qint64 nPid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(nPid));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& radek : status.readAll().split('\n')) {
        if (radek.startsWith("VmRSS:")) {
            return radek.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024;
        }
    }
    return -1;
}

// One start of strProgram in strSlozka: the time to the first flush of a window, then the
// memory after it has been idle for a while.
SBeh Spust(const QString& strProgram, const QString& strSlozka) {
    QProcess proces;
    proces.setWorkingDirectory(strSlozka);
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("QT_LOGGING_RULES"),
                     QStringLiteral("qt.widgets.painting=true"));
    proces.setProcessEnvironment(prostredi);
    proces.setStandardOutputFile(QProcess::nullDevice());
    proces.setReadChannel(QProcess::StandardError);

    SBeh beh;
    QElapsedTimer cas;
    cas.start();
    proces.start(strProgram, {});
    bool bVykresleno = false;
    while (!bVykresleno && proces.waitForReadyRead(10000)) {
        while (proces.canReadLine()) {
            if (proces.readLine().contains("Flushing QRegion")) {
                beh.dDoVykresleni = static_cast<double>(cas.nsecsElapsed()) / 1e6;
                bVykresleno = true;
                break;
            }
        }
    }
    if (!bVykresleno) {
        qFatal("%s did not paint a window in %s", qPrintable(strProgram), qPrintable(strSlozka));
    }
    // The log goes on with every repaint: it is read away so that the program never waits on
    // a full pipe.
    QElapsedTimer klid;
    klid.start();
    while (klid.elapsed() < nKlidMs) {
        proces.waitForReadyRead(nKlidMs - static_cast<int>(klid.elapsed()));
        proces.readAll();
    }
    beh.dPametMiB = RezidentniMiB(proces.processId());
    proces.terminate();
    if (!proces.waitForFinished(5000)) {
        proces.kill();
        proces.waitForFinished();
    }
    return beh;
}

// A working folder the program starts in without a question: a database (a copy of
// strPredloha's, or one of nKnih sample books), and the settings without a start-up password.
void PripravSlozku(const QString& strSlozka, int nKnih, const QString& strPredloha = {}) {
    QDir().mkpath(strSlozka);
    const QString strSoubor = QDir(strSlozka).filePath(QString::fromLatin1(strSouborDatabaze));
    if (!strPredloha.isEmpty()) {
        if (!QFile::copy(QDir(strPredloha).filePath(QString::fromLatin1(strSouborDatabaze)),
                         strSoubor)) {
            qFatal("no database in %s", qPrintable(strPredloha));
        }
    } else {
        VytvorPrazdnouDatabazi(strSoubor);
    }
    if (strPredloha.isEmpty() && nKnih > 0) {
        CDatabaze db;
        db.Open(strSoubor);
        NaplnUkazkovouKnihovnu(db, nKnih, QDate::currentDate());
        db.Close();
    }
    CNastaveni nastaveni;
    nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
    nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
    nastaveni.m_strSoubor = QDir(strSlozka).filePath(QString::fromLatin1(CNastaveni::szSoubor));
    if (!nastaveni.Zapis()) {
        qFatal("the settings could not be written to %s", qPrintable(strSlozka));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    int nKnih = 200000;
    int nBehu = 7;
    QString strPredloha;
    for (int i = 1; i + 1 < argc; i += 2) {
        const QString strVolba = QString::fromLocal8Bit(argv[i]);
        if (strVolba == QLatin1String("--knih")) {
            nKnih = QString::fromLocal8Bit(argv[i + 1]).toInt();
        } else if (strVolba == QLatin1String("--slozka")) {
            strPredloha = QString::fromLocal8Bit(argv[i + 1]);
        } else if (strVolba == QLatin1String("--behu")) {
            nBehu = std::max(1, QString::fromLocal8Bit(argv[i + 1]).toInt());
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qFatal("no display: run under xvfb-run");
    }

    QTemporaryDir adresar;
    const QString strPrazdna = QDir(adresar.path()).filePath(QStringLiteral("prazdna"));
    const QString strKnihovna = QDir(adresar.path()).filePath(QStringLiteral("knihovna"));
    PripravSlozku(strPrazdna, 0);
    PripravSlozku(strKnihovna, nKnih, strPredloha);
    const QString strKnihovnaPopis =
        strPredloha.isEmpty() ? QStringLiteral("%1 knih").arg(nKnih) : strPredloha;

    const QString strProgram = QString::fromLocal8Bit(TESMAR_PROGRAM);
    const QString strOkno = QString::fromLocal8Bit(TESMAR_PRAZDNE_OKNO);
    struct SStart {
        QString strPopis;
        QString strProgram;
        QString strSlozka;
        std::vector<double> casy;
        std::vector<double> pamet;
    };
    std::vector<SStart> starty{{QStringLiteral("prázdné okno"), strOkno, adresar.path(), {}, {}},
                               {QStringLiteral("prázdná databáze"), strProgram, strPrazdna, {}, {}},
                               {strKnihovnaPopis, strProgram, strKnihovna, {}, {}}};
    // One start of each before the timed ones, so that every file is in the system's cache.
    for (SStart& start : starty) {
        Spust(start.strProgram, start.strSlozka);
    }
    for (int i = 0; i < nBehu; ++i) {
        for (SStart& start : starty) {
            const SBeh beh = Spust(start.strProgram, start.strSlozka);
            start.casy.push_back(beh.dDoVykresleni);
            start.pamet.push_back(beh.dPametMiB);
        }
    }

    const double dOkno = Median(starty.front().casy);
    const double dPametOkna = Median(starty.front().pamet);
    Vystup() << QStringLiteral("medián z %1 běhů; základ: prázdné hlavní okno Qt\n").arg(nBehu)
             << QStringLiteral("%1 %2 %3  %4\n")
                    .arg(QStringLiteral("program"), 10)
                    .arg(QStringLiteral("okno"), 10)
                    .arg(QStringLiteral("poměr"), 7)
                    .arg(QStringLiteral("měření"));
    for (std::size_t i = 1; i < starty.size(); ++i) {
        const double dCas = Median(starty[i].casy);
        Vystup() << QStringLiteral("%1 %2 %3  start do prvního vykreslení okna, ms: %4\n")
                        .arg(dCas, 10, 'f', 1)
                        .arg(dOkno, 10, 'f', 1)
                        .arg(dCas / dOkno, 7, 'f', 2)
                        .arg(starty[i].strPopis);
    }
    for (std::size_t i = 1; i < starty.size(); ++i) {
        const double dPamet = Median(starty[i].pamet);
        Vystup() << QStringLiteral("%1 %2 %3  paměť v klidu, MiB (rozdíl): %4\n")
                        .arg(dPamet, 10, 'f', 1)
                        .arg(dPametOkna, 10, 'f', 1)
                        .arg(QStringLiteral("%1%2")
                                 .arg(dPamet >= dPametOkna ? "+" : "")
                                 .arg(dPamet - dPametOkna, 0, 'f', 1),
                             7)
                        .arg(starty[i].strPopis);
    }
    return 0;
}
