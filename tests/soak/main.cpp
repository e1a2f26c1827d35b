// tesmar-soak: the long soak of the library's operations against a shadow model.
//   tesmar-soak [--steps N] [--seed S] [--level core|gui] [--engine sqlite|postgresql]
//               [--kills] [--kill-count N] [--write-failures] [--folder DIR]
// Exit code 0: every step agreed with the model; 1: a step did not (its report is on stderr);
// 2: bad arguments or a run that could not be set up.

#include "soak/BehVydrze.h"
#include "soak/DozorZabijeni.h"
#include "soak/Prehravac.h"
#include "soak/ProvadecJadra.h"
#include "soak/SelhaniZapisu.h"
#include "soak/Souhrn.h"
#include "soak/ZalozeniKnihovny.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <exception>
#include <optional>
#include <sys/mount.h>

namespace {

// The text leaves as UTF-8 whatever the locale, and the temporary byte array lives until fputs has
// returned.
void Vypis(const QString& strText) {
    std::fputs((strText + QLatin1Char('\n')).toUtf8().constData(), stderr);
}

// The child of a run with kills: replays the journal and runs the steps after it.
int Potomek(const SVolbyBehu& volby, const QString& strBok) {
    const QString strDenik = QDir(strBok).filePath(QStringLiteral("denik"));
    CPrehravac prehravac(volby.nSeed);
    // The replay comes before CDenik is constructed on the same path for new entries. From it come
    // both the model that the run goes on with and the number of the step to start at.
    prehravac.Pokracuj(CDenik::Precti(strDenik), nullptr);
    // With a last step of unknown outcome there is no model to compare further steps with, so the
    // child ends with 2 before it runs one.
    if (prehravac.Preruseny()) {
        Vypis(QStringLiteral("Deník končí nedokončeným krokem bez verdiktu."));
        return 2;
    }
    // This flag reaches the child as --full-disk, passed on when the parent has mounted a separate
    // file system on the library folder. The current folder is that one, because main changes to
    // it before calling Potomek.
    if (volby.bPlnyDisk) {
        CPlnyDisk::Uvolni(QDir::currentPath());
    }
    CDenik denik(strDenik);
    CSouhrn souhrn;
    CBehVydrze beh(volby, std::make_unique<CProvadecJadra>(), strBok, souhrn);
    return beh.Bez(prehravac.Model(), prehravac.DalsiKrok(), &denik) ? 0 : 1;
}

// Copies the files of a folder and of its subfolders.
void ZkopirujSlozku(const QString& strZdroj, const QString& strCil) {
    // The folder is made before its contents are listed, so an empty subfolder appears in the copy
    // too.
    QDir().mkpath(strCil);
    const QDir zdroj(strZdroj);
    // Dot files are copied as well. Leaving out . and .. matters for more than tidiness: the
    // recursion below would otherwise enter the same folder again and never end.
    for (const QFileInfo& polozka :
         zdroj.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString strNova = QDir(strCil).filePath(polozka.fileName());
        if (polozka.isDir()) {
            ZkopirujSlozku(polozka.filePath(), strNova);
        } else {
            QFile::copy(polozka.filePath(), strNova);
        }
    }
}

// A run: its folder (strSlozka, or a new temporary one) with the library's working folder and
// the folder beside it, the steps in this process or in a child with kills, and the summary.
int Beh(SVolbyBehu volby, const QString& strSlozka) {
    // A folder in memory where the system has one: the syncs of the database cost nothing
    // there, and a killed process leaves in it exactly what it leaves on a disk.
    const QString strPamet = QStringLiteral("/dev/shm");
    // Stays empty when the caller named a folder, so the destructor can only remove a folder made
    // here.
    std::optional<QTemporaryDir> docasna;
    if (strSlozka.isEmpty()) {
        docasna.emplace((QFileInfo(strPamet).isDir() && QFileInfo(strPamet).isWritable()
                             ? strPamet
                             : QDir::tempPath()) +
                        QStringLiteral("/tesmar-soak-XXXXXX"));
    }
    // The path has to be absolute because the current folder changes below. With --folder beh
    // started in /tmp, the library is /tmp/beh/knihovna and stays so after setCurrent; a relative
    // path would then point inside the library itself.
    const QString strBeh = docasna ? docasna->path() : QDir(strSlozka).absolutePath();
    const QString strKnihovna = QDir(strBeh).filePath(QStringLiteral("knihovna"));
    const QString strBok = QDir(strBeh).filePath(QStringLiteral("bok"));
    // mkpath also succeeds on a folder that exists, hence the separate test for emptiness: the
    // library has to start from nothing for an empty model to match it.
    if (!QDir().mkpath(strKnihovna) || !QDir().mkpath(strBok) || !QDir(strKnihovna).isEmpty()) {
        Vypis(QStringLiteral("Složku běhu %1 nelze připravit (musí být prázdná).").arg(strBeh));
        return 2;
    }
    bool bPripojeno = false;
    if (volby.bSelhaniZapisu) {
        QString strDuvod;
        // The mount must precede setCurrent and ZalozKnihovnu. A process that already stood in the
        // folder would stay in the directory under the mount, and files made earlier would be
        // hidden by it.
        bPripojeno = PripojVlastniDisk(strKnihovna, strDuvod);
        volby.bPlnyDisk = bPripojeno;
        if (!bPripojeno) {
            Vypis(QStringLiteral("Plný disk se nezkouší: vlastní tmpfs nelze připojit (%1; "
                                 "potřebuje root). Selhání zápisu zkouší jen limit velikosti "
                                 "souboru.")
                      .arg(strDuvod));
        }
    }
    const QString strPuvodni = QDir::currentPath();
    QDir::setCurrent(strKnihovna);
    ZalozKnihovnu();

    CSouhrn souhrn;
    QElapsedTimer hodiny;
    // Started after the preparation, so the seconds in the summary cover the steps alone.
    hodiny.start();
    bool bVPoradku = false;
    if (volby.bZabijeni) {
        // The child gets the library folder itself as --folder, not the run's folder, and the side
        // folder separately. Without --kills among the arguments it does not supervise a child of
        // its own.
        QStringList argumenty{QStringLiteral("--child"),
                              QStringLiteral("--seed"),
                              QString::number(volby.nSeed),
                              QStringLiteral("--steps"),
                              QString::number(volby.nKroku),
                              QStringLiteral("--folder"),
                              strKnihovna,
                              QStringLiteral("--side"),
                              strBok};
        if (volby.bSelhaniZapisu) {
            argumenty.append(QStringLiteral("--write-failures"));
        }
        if (volby.bPlnyDisk) {
            argumenty.append(QStringLiteral("--full-disk"));
        }
        // A negative number means no tampering, so the option is passed on from 0 upwards.
        if (volby.nPodvrh >= 0) {
            argumenty += {QStringLiteral("--tamper"), QString::number(volby.nPodvrh)};
        }
        bVPoradku = CDozorZabijeni(volby, QCoreApplication::applicationFilePath(), argumenty,
                                   strBok, souhrn)
                        .Bez();
    } else {
        // Without kills there is nothing to resume: the model starts empty, the steps start at 1
        // and no journal is given.
        CModelKnihovny model;
        bVPoradku = CBehVydrze(volby, std::make_unique<CProvadecJadra>(), strBok, souhrn)
                        .Bez(model, 1, nullptr);
    }
    Vypis(souhrn.Text(volby.nSeed, volby.nKroku, double(hodiny.elapsed()) / 1000.0));
    // A failure keeps the run's files, unless it was the self-test's planted one.
    const bool bPonechat = !bVPoradku && volby.nPodvrh < 0;
    Vypis(bVPoradku   ? QStringLiteral("Výsledek: bez chyby.")
          : bPonechat ? QStringLiteral("Výsledek: SELHALO (viz hlášení výše); soubory běhu "
                                       "zůstaly v %1.")
                            .arg(strBeh)
                      : QStringLiteral("Výsledek: SELHALO (viz hlášení výše)."));
    // The process leaves the library folder before that folder is unmounted and a temporary run
    // folder is removed.
    QDir::setCurrent(strPuvodni);
    if (bPripojeno && bPonechat) {
        // The folder's own file system goes with the process: its files are kept beside.
        ZkopirujSlozku(strKnihovna, QDir(strBeh).filePath(QStringLiteral("knihovna-kopie")));
    }
    if (bPripojeno) {
        // MNT_DETACH takes the mount out of the tree at once even if a file in it is still open,
        // where a plain unmount would report it busy. This must come after the copy above and
        // before the temporary folder is deleted, as a mount point cannot be removed.
        umount2(QFile::encodeName(strKnihovna).constData(), MNT_DETACH);
    }
    if (docasna) {
        // The deletion itself happens in the destructor on return. An earlier return or an
        // exception leaves automatic removal on, so a run that was never set up keeps no temporary
        // folder.
        docasna->setAutoRemove(!bPonechat);
    }
    return bVPoradku ? 0 : 1;
}

} // namespace

// The parent and the child of a run with kills both enter here and parse the same options; --child
// decides which of them this process is. Settings are checked in order, and the first bad one ends
// the process with 2 before a folder is touched.
int main(int argc, char** argv) {
    // A write past a file-size limit must fail as a write, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication aplikace(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Dlouhá zkouška výdrže operací knihovny proti stínovému modelu."));
    parser.addHelpOption();
    const QCommandLineOption kroky(QStringLiteral("steps"), QStringLiteral("Počet kroků."),
                                   QStringLiteral("N"), QStringLiteral("1000"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Semínko náhody."),
                                  QStringLiteral("S"));
    const QCommandLineOption uroven(QStringLiteral("level"),
                                    QStringLiteral("core (funkce jádra) nebo gui (obrazovky)."),
                                    QStringLiteral("LEVEL"), QStringLiteral("core"));
    const QCommandLineOption stroj(QStringLiteral("engine"),
                                   QStringLiteral("sqlite nebo postgresql."),
                                   QStringLiteral("ENGINE"), QStringLiteral("sqlite"));
    const QCommandLineOption zabijeni(QStringLiteral("kills"),
                                      QStringLiteral("Kroky v podřízeném procesu, zabíjeném "
                                                     "v náhodných chvílích."));
    const QCommandLineOption pocetZabiti(QStringLiteral("kill-count"),
                                         QStringLiteral("Počet zabití (výchozí: kroky / 40)."),
                                         QStringLiteral("N"));
    const QCommandLineOption selhani(QStringLiteral("write-failures"),
                                     QStringLiteral("Některé kroky pod limitem velikosti souboru "
                                                    "a na plném disku."));
    const QCommandLineOption slozka(QStringLiteral("folder"),
                                    QStringLiteral("Složka běhu (jinak dočasná)."),
                                    QStringLiteral("DIR"));
    const QCommandLineOption podvrh(QStringLiteral("tamper"),
                                    QStringLiteral("Po kroku N změní řádek mimo program "
                                                   "(zkouška kontroly)."),
                                    QStringLiteral("N"));
    const QCommandLineOption stopa(QStringLiteral("trace"),
                                   QStringLiteral("Vypíše každý krok a jeho zprávy."));
    // The parent's arguments for the child of a run with kills.
    const QCommandLineOption potomek(QStringLiteral("child"));
    const QCommandLineOption bok(QStringLiteral("side"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption plnyDisk(QStringLiteral("full-disk"));
    parser.addOptions(
        {kroky, seed, uroven, stroj, zabijeni, pocetZabiti, selhani, slozka, podvrh, stopa});
    // The loop works on copies, so the flag is set on those and not on the three constants. The
    // constants still serve for the queries below, because the parser finds an option by its name.
    for (QCommandLineOption skryta : {potomek, bok, plnyDisk}) {
        skryta.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(skryta);
    }
    // Ends the process itself on --help or an unknown option, so the code below sees a command
    // line that parsed.
    parser.process(aplikace);

    if (parser.value(uroven) != QLatin1String("core")) {
        Vypis(parser.value(uroven) == QLatin1String("gui")
                  ? QStringLiteral("Úroveň gui (stránky a dialogy) zatím není hotová; "
                                   "použijte --level core.")
                  : QStringLiteral("Neznámá úroveň %1: core nebo gui.").arg(parser.value(uroven)));
        return 2;
    }
    if (parser.value(stroj) != QLatin1String("sqlite")) {
        Vypis(parser.value(stroj) == QLatin1String("postgresql")
                  ? QStringLiteral("Stroj postgresql zatím není hotový; použijte --engine sqlite.")
                  : QStringLiteral("Neznámý stroj %1: sqlite nebo postgresql.")
                        .arg(parser.value(stroj)));
        return 2;
    }
    SVolbyBehu volby;
    bool bCislo = true;
    volby.nKroku = parser.value(kroky).toLongLong(&bCislo);
    // Text that is no number gives 0 with bCislo false, and a plain 0 converts but is refused as
    // well.
    if (!bCislo || volby.nKroku < 1) {
        Vypis(QStringLiteral("--steps chce kladné číslo."));
        return 2;
    }
    // Without --seed the clock supplies one from 0 to 999999: 1700000123456 ms gives 123456. The
    // summary receives the seed, so such a run can be repeated. In that case bCislo is not written
    // again and is still true from the check of the steps.
    volby.nSeed = parser.isSet(seed) ? parser.value(seed).toULongLong(&bCislo)
                                     : quint64(QDateTime::currentMSecsSinceEpoch()) % 1000000;
    if (!bCislo) {
        Vypis(QStringLiteral("--seed chce nezáporné číslo."));
        return 2;
    }
    volby.bZabijeni = parser.isSet(zabijeni);
    // -1 stands for a count that was not given; by the help text the default is then a fortieth of
    // the steps, 25 for 1000.
    volby.nZabiti = parser.isSet(pocetZabiti) ? parser.value(pocetZabiti).toInt() : -1;
    volby.bSelhaniZapisu = parser.isSet(selhani);
    // Beh overwrites this with the result of the mount when write failures are asked for.
    volby.bPlnyDisk = parser.isSet(plnyDisk);
    volby.nPodvrh = parser.isSet(podvrh) ? parser.value(podvrh).toLongLong() : -1;
    volby.bStopa = parser.isSet(stopa);

    // An exception from either path ends as exit code 2 with its text on stderr. The stack unwinds
    // on the way, so a temporary folder is still cleaned up.
    try {
        // The child must not go through Beh, which would refuse the library folder as not empty
        // and found a new library instead of resuming the old one.
        if (parser.isSet(potomek)) {
            if (!QDir::setCurrent(parser.value(slozka))) {
                return 2;
            }
            return Potomek(volby, parser.value(bok));
        }
        return Beh(volby, parser.value(slozka));
    } catch (const std::exception& chyba) {
        Vypis(QStringLiteral("Běh nelze připravit: %1").arg(QString::fromUtf8(chyba.what())));
        return 2;
    }
}
