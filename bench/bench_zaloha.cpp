// Times the backup and the restore of a large library against `cp` of the same file on the
// same disk, each side synced to the disk at its end: the dialogs from "Start" to their
// closing (the restore's copy, check and swap, the database open again), the copy alone at
// three block sizes, and the restore's check beside the engine's own whole check.
//
// Run: xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench/bench_zaloha [N] (N books,
// 600000 by default: a database of about 200 MB). The dialogs paint on that screen.

#include "Obrazovka.h"
#include "UkazkovaKnihovna.h"

#include "app/Tesmar2App.h"
#include "backup/CestyZalohy.h"
#include "backup/CteniZalohy.h"
#include "backup/DlgExportDat.h"
#include "backup/DlgImportDat.h"
#include "backup/KontrolaObsahu.h"
#include "backup/PrubehKopie.h"
#include "backup/Soubor.h"
#include "backup/ZapisZalohy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/RozsireniSqlite.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int nBehu = 7;
constexpr qint64 nMapa = 256LL << 20;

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

// The median of nBehu runs, in seconds.
double Zmer(const std::function<bool()>& fnPrace) {
    std::vector<double> casy;
    for (int i = 0; i < nBehu; ++i) {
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

// The engine alone: its whole integrity check on one read-only connection, with its default
// cache or with a cache and a memory map of the file's size (at most 256 MiB).
bool KontrolaStroje(const QString& strSoubor, bool bMapa) {
    sqlite3* pDb = nullptr;
    bool bOk = sqlite3_open_v2(QFile::encodeName(strSoubor).constData(), &pDb, SQLITE_OPEN_READONLY,
                               nullptr) == SQLITE_OK;
    if (bOk) {
        RegistrujRozsireni(pDb);
        if (bMapa) {
            const qint64 nVelikost = qMin(QFileInfo(strSoubor).size(), nMapa);
            const QByteArray nastaveni = QStringLiteral("PRAGMA cache_size = -%1; "
                                                        "PRAGMA mmap_size = %2;")
                                             .arg(nVelikost / 1024)
                                             .arg(nVelikost)
                                             .toLatin1();
            sqlite3_exec(pDb, nastaveni.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_stmt* pPrikaz = nullptr;
        bOk =
            sqlite3_prepare_v2(pDb, "PRAGMA integrity_check", -1, &pPrikaz, nullptr) == SQLITE_OK &&
            sqlite3_step(pPrikaz) == SQLITE_ROW &&
            qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(pPrikaz, 0)), "ok") == 0;
        sqlite3_finalize(pPrikaz);
    }
    sqlite3_close(pDb);
    return bOk;
}

// A dialog as the operator runs it: shown (Ukaz, untimed), then "Start" clicked (Start), every
// question answered with its first button (no box is shown in the bench).
template <class TDialog>
class COvladaniDialogu {
public:
    bool Ukaz() {
        m_pDialog = std::make_unique<TDialog>(*Aplikace());
        m_pDialog->show();
        return PockejNaVykresleni(m_pDialog.get());
    }
    // True when the dialog closed with OK.
    bool Start() {
        m_pDialog->template findChild<QAbstractButton*>(QStringLiteral("btnStart"))->click();
        const bool bOk = m_pDialog->result() == QDialog::Accepted;
        m_pDialog.reset();
        return bOk;
    }

private:
    std::unique_ptr<TDialog> m_pDialog;
};

void Radek(const QString& strCo, double dCas, qint64 nBajtu, double dCasCp) {
    Vystup() << QStringLiteral("%1 s  %2 MB/s  %3× rychlosti cp  %4× času cp  %5\n")
                    .arg(dCas, 7, 'f', 3)
                    .arg(double(nBajtu) / 1e6 / dCas, 7, 'f', 1)
                    .arg(dCasCp / dCas, 5, 'f', 2)
                    .arg(dCas / dCasCp, 6, 'f', 2)
                    .arg(strCo);
    Vystup().flush();
}

} // namespace

int main(int argc, char** argv) {
    CTesmar2App aplikace(argc, argv);
    const int nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 600000;
    // Beside the build, on the disk the program works on, not in a memory file system. The
    // dialogs find the database, Export/ and Temp/ in the working folder.
    QTemporaryDir adresar(QDir::current().absoluteFilePath(QStringLiteral("bench-zaloha-XXXXXX")));
    QDir::setCurrent(adresar.path());
    PripravSlozkyPracovni();
    const QString strDatabaze = ZivaDatabaze();
    const QString strZaloha = adresar.filePath(QStringLiteral("zaloha.tzl"));
    const QString strKopie = adresar.filePath(QStringLiteral("kopie.mdb"));
    const QString strNova = adresar.filePath(QStringLiteral("Tmp_new.dat"));
    CDatabaze db;
    try {
        VytvorPrazdnouDatabazi(strDatabaze);
        db.Open(strDatabaze);
        NaplnUkazkovouKnihovnu(db, nKnih, QDate(2024, 6, 10));
        db.Close();
        // The backup the restore dialog reads, as an export leaves it.
        CZapisZalohy zapis;
        if (!zapis.PripravSoubor(VychoziZaloha()) || !zapis.Zapis(strDatabaze)) {
            qFatal("the backup could not be made");
        }
        db.Open(strDatabaze);
    } catch (const CDatabazovaChyba& chyba) {
        Vystup() << "Chyba: " << chyba.Popis() << '\n';
        return 1;
    }
    Aplikace()->m_pDB = &db;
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
    // What the operator waits for: "Start" to the closed dialog. The backup is made anew in
    // the place of the one the restore reads, with the same bytes; as for cp, the file it
    // replaces goes before the run.
    COvladaniDialogu<CDlgExportDat> zalohovani;
    COvladaniDialogu<CDlgImportDat> obnova;
    varianty.push_back({QStringLiteral("záloha z dialogu (Start až zavřený dialog)"),
                        [&] { return zalohovani.Start(); },
                        [&] { return QFile::remove(VychoziZaloha()) && zalohovani.Ukaz(); },
                        {}});
    varianty.push_back(
        {QStringLiteral("obnova z dialogu (kopie, kontrola, náhrada, otevření databáze)"),
         [&] { return obnova.Start(); },
         [&] { return obnova.Ukaz(); },
         {}});
    const qint64 aBloky[] = {nVelikostBloku, 64000, 256 * 1024};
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
            {QStringLiteral("kopie obnovy do Tmp_new.dat, blok %1 B, s průběhem").arg(nBlok),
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
                qFatal("a timed run failed: %s", qPrintable(varianta.strNazev));
            }
            varianta.casy.push_back(double(cas.nsecsElapsed()) / 1e9);
        }
    }
    const double dCp = Median(varianty.front().casy);
    for (const SVarianta& varianta : varianty) {
        Radek(varianta.strNazev, Median(varianta.casy), nDelka, dCp);
    }

    // The check on the file the restore has just written, which lies in the system's cache.
    if (!Cp(strDatabaze, strNova)) {
        qFatal("the file to check could not be made");
    }
    const double dKontrola = Zmer([&] { return JeDatabaziProgramu(strNova); });
    const double dStroj = Zmer([&] { return KontrolaStroje(strNova, false); });
    const double dStrojMapa = Zmer([&] { return KontrolaStroje(strNova, true); });
    Radek(QStringLiteral("kontrola obsahu programu (schéma, tabulky po spojeních + quick_check)"),
          dKontrola, nDelka, dCp);
    Radek(QStringLiteral("celá PRAGMA integrity_check stroje, výchozí cache"), dStroj, nDelka, dCp);
    Radek(QStringLiteral("celá PRAGMA integrity_check stroje, cache a mapa velikosti souboru"),
          dStrojMapa, nDelka, dCp);
    Vystup() << QStringLiteral("kontrola programu / celá kontrola stroje: %1\n")
                    .arg(dKontrola / dStroj, 0, 'f', 2);
    Aplikace()->m_pDB = nullptr;
    db.Close();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    return 0;
}
