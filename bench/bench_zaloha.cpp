// Times the backup and the restore of a large library against `cp` of the same file on the
// same disk, each side synced to the disk at its end. Run build/bench/bench/bench_zaloha [N]
// (N books, 600000 by default: a database of about 200 MB).

#include "UkazkovaKnihovna.h"

#include "backup/CteniZalohy.h"
#include "backup/KontrolaObsahu.h"
#include "backup/PrubehKopie.h"
#include "backup/Soubor.h"
#include "backup/ZapisZalohy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int nBehu = 7;

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

// What the dialogs do after each block: the events are let through.
class CPumpa : public CPrubehKopie {
public:
    void Pokrok(int nProcent) override {
        m_nProcent = nProcent;
        QCoreApplication::processEvents();
    }
    int m_nProcent = 0;
};

double Median(std::vector<double> casy) {
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

// The median of nBehu runs, in seconds; fnPriprava runs before each, untimed.
double Zmer(const std::function<void()>& fnPriprava, const std::function<bool()>& fnPrace) {
    std::vector<double> casy;
    for (int i = 0; i < nBehu; ++i) {
        fnPriprava();
        QElapsedTimer cas;
        cas.start();
        if (!fnPrace()) {
            qFatal("a timed run failed");
        }
        casy.push_back(double(cas.nsecsElapsed()) / 1e9);
    }
    return Median(casy);
}

bool Synchronizuj(const QString& strSoubor) {
    CSoubor soubor;
    // O_RDONLY is enough for fsync on Linux; the file was just written by another process.
    return soubor.OtevriKeCteni(strSoubor) && soubor.Synchronizuj() && soubor.Zavri();
}

bool Cp(const QString& strZdroj, const QString& strCil) {
    return QProcess::execute(QStringLiteral("cp"), {strZdroj, strCil}) == 0 && Synchronizuj(strCil);
}

void Radek(const QString& strCo, double dCas, qint64 nBajtu, double dCasCp) {
    Vystup() << QStringLiteral("%1 s  %2 MB/s  %3× cp  %4\n")
                    .arg(dCas, 7, 'f', 3)
                    .arg(double(nBajtu) / 1e6 / dCas, 7, 'f', 1)
                    .arg(dCasCp / dCas, 5, 'f', 2)
                    .arg(strCo);
    Vystup().flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    const int nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 600000;
    // Beside the build, on the disk the program works on, not in a memory file system.
    QTemporaryDir adresar(QDir::current().absoluteFilePath(QStringLiteral("bench-zaloha-XXXXXX")));
    const QString strDatabaze = adresar.filePath(QString::fromLatin1(strSouborDatabaze));
    const QString strZaloha = adresar.filePath(QStringLiteral("zaloha.tzl"));
    const QString strKopie = adresar.filePath(QStringLiteral("kopie.mdb"));
    const QString strNova = adresar.filePath(QStringLiteral("Tmp_new.dat"));
    try {
        VytvorPrazdnouDatabazi(strDatabaze);
        CDatabaze db;
        db.Open(strDatabaze);
        NaplnUkazkovouKnihovnu(db, nKnih, QDate(2024, 6, 10));
        db.Close();
    } catch (const CDatabazovaChyba& chyba) {
        Vystup() << "Chyba: " << chyba.Popis() << '\n';
        return 1;
    }
    const qint64 nDelka = QFileInfo(strDatabaze).size();
    Vystup() << QStringLiteral("databáze %1 knih, %2 bajtů; medián z %3 běhů\n")
                    .arg(nKnih)
                    .arg(nDelka)
                    .arg(nBehu);

    auto smazCile = [&] {
        QFile::remove(strKopie);
        QFile::remove(strZaloha);
        QFile::remove(strNova);
    };
    // The disk is shared: each round runs every variant once, in turn, so that what the
    // disk does meanwhile falls on all of them alike.
    struct SVarianta {
        QString strNazev;
        std::function<bool()> fnPrace;
        std::function<bool()> fnPriprava; // untimed, before each run
        std::vector<double> casy;
    };
    CPumpa pumpa;
    std::vector<SVarianta> varianty;
    varianty.push_back(
        {QStringLiteral("cp + fsync"), [&] { return Cp(strDatabaze, strKopie); }, {}, {}});
    const qint64 aBloky[] = {nVelikostBloku, 256 * 1024, 1024 * 1024};
    for (const qint64 nBlok : aBloky) {
        varianty.push_back({QStringLiteral("záloha do souboru, blok %1 B, s průběhem").arg(nBlok),
                            [&, nBlok] {
                                CZapisZalohy zapis(&pumpa, nBlok);
                                return zapis.PripravSoubor(strZaloha) && zapis.Zapis(strDatabaze);
                            },
                            {},
                            {}});
        varianty.push_back({QStringLiteral("záloha do souboru, blok %1 B, bez průběhu").arg(nBlok),
                            [&, nBlok] {
                                CZapisZalohy zapis(nullptr, nBlok);
                                return zapis.PripravSoubor(strZaloha) && zapis.Zapis(strDatabaze);
                            },
                            {},
                            {}});
        varianty.push_back(
            {QStringLiteral("obnova do Tmp_new.dat, blok %1 B, s průběhem").arg(nBlok),
             [&, nBlok] {
                 CSoubor vystup;
                 CCteniZalohy cteni(&pumpa, nBlok);
                 return vystup.Vytvor(strNova) && cteni.Cti(strZaloha, vystup);
             },
             // The backup read is the one written just before, as after an export.
             [&] {
                 CZapisZalohy zapis;
                 return zapis.PripravSoubor(strZaloha) && zapis.Zapis(strDatabaze) &&
                        Synchronizuj(strZaloha);
             },
             {}});
    }
    // Read once, so that the source lies in the page cache for every variant alike.
    Cp(strDatabaze, strKopie);
    for (int nKolo = 0; nKolo < nBehu; ++nKolo) {
        for (SVarianta& varianta : varianty) {
            smazCile();
            if (varianta.fnPriprava && !varianta.fnPriprava()) {
                qFatal("the preparation of a run failed");
            }
            QElapsedTimer cas;
            cas.start();
            if (!varianta.fnPrace()) {
                qFatal("a timed run failed");
            }
            varianta.casy.push_back(double(cas.nsecsElapsed()) / 1e9);
        }
    }
    const double dCp = Median(varianty.front().casy);
    for (const SVarianta& varianta : varianty) {
        Radek(varianta.strNazev, Median(varianta.casy), nDelka, dCp);
    }
    const double dKontrola = Zmer([] {}, [&] { return JeDatabaziProgramu(strNova); });
    Radek(QStringLiteral("kontrola obsahu (tabulky + PRAGMA integrity_check)"), dKontrola, nDelka,
          dCp);
    return 0;
}
