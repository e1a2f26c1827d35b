/*
 * Command-line tool that creates, fills, checks, repairs or imports a library database. main
 * passes the arguments to Spust, which picks the command, turns the folder into the path of its
 * database file and hands that path to Init, Demo or Check; Import does its own argument parsing,
 * and init with a server address goes to InitServer. The value a command returns becomes the exit
 * code. Bad arguments are reported where they are found, while a CDatabazovaChyba travels up to
 * main, which prints it and ends with 2. Normal output and errors go through two shared buffered
 * streams.
 */
#include "DocasnaDatabaze.h"
#include "ImportJet.h"
#include "UkazkovaKnihovna.h"

#include "common/Datum.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/KontrolaDat.h"
#include "data/Schema.h"
#include "data/postgres/AdresaServeru.h"
#include "data/postgres/SchemaPostgres.h"
#include "data/postgres/StrojPostgres.h"
#include "jet/ChybaJet.h"
#include "jet/ZdrojVProcesu.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

// 0: done (check: no breach); 1: check found breaches; 2: bad arguments or a failure.
constexpr int nChybaPouziti = 2;

// The stream is built on first use and every caller gets the same one. Its text is buffered apart
// from that of Chyby, so the order of lines between the two outputs follows the flushes, not the
// calls.
QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

QTextStream& Chyby() {
    static QTextStream s_chyby(stderr);
    return s_chyby;
}

// The limits 20, 1000000 and 500 repeat the constants of UkazkovaKnihovna.h as plain text, so a
// change there has to be made here too. The bytes are UTF-8, which is why the users of this text
// convert it with fromUtf8.
const char* const szPouziti =
    "Použití:\n"
    "  tesmar-db init SLOŽKA|postgresql://…\n"
    "      vytvoří ve složce prázdnou databázi Tesmar.mdb (existující soubor nepřepíše),\n"
    "      nebo prázdnou knihovnu v prázdné databázi serveru PostgreSQL\n"
    "  tesmar-db demo SLOŽKA [--books N] [--date RRRRMMDD]\n"
    "      vytvoří ve složce ukázkovou knihovnu s N knihami (výchozí 500, 20 až 1000000),\n"
    "      výpůjčky datuje k zadanému dni (výchozí dnešek)\n"
    "  tesmar-db check SLOŽKA\n"
    "      zkontroluje databázi ve složce a vypíše každé porušení; kód 0 znamená bez chyb\n"
    "  tesmar-db repair SLOŽKA\n"
    "      odstraní z databáze ve složce, co k programu nepatří (spouště, pohledy, cizí tabulky\n"
    "      a indexy), znovu sestaví indexy a databázi zkontroluje\n"
    "  tesmar-db import SOUBOR_JET SLOŽKA [--strict]\n"
    "      převezme databázi Jet dřívější verze programu do nové databáze Tesmar.mdb ve složce\n"
    "      (existující soubor nepřepíše) a vypíše každé porušení; s --strict databázi\n"
    "      s porušením nepřevezme (kód 1)\n"
    "  tesmar-db --help\n"
    "      vypíše tento návod\n"
    "  tesmar-db --version\n"
    "      vypíše verzi nástroje\n";

// Returns the exit code so that a caller can report and leave in one statement. The reason comes
// first, then the whole help, both on the error output.
int Pouziti(const QString& strChyba) {
    Chyby() << "tesmar-db: " << strChyba << "\n\n" << QString::fromUtf8(szPouziti);
    Chyby().flush();
    return nChybaPouziti;
}

// The database file of a folder that must exist.
bool SouborVeSlozce(const QString& strSlozka, QString& strSoubor) {
    if (!QFileInfo(strSlozka).isDir()) {
        Chyby() << "tesmar-db: složka " << strSlozka << " neexistuje.\n";
        return false;
    }
    // Set only on success; after false the caller's string is as it was.
    strSoubor = QDir(strSlozka).filePath(QString::fromLatin1(strSouborDatabaze));
    return true;
}

int Init(const QString& strSoubor) {
    VytvorPrazdnouDatabazi(strSoubor);
    Vystup() << "Vytvořena prázdná databáze " << strSoubor << ".\n";
    return 0;
}

// The same empty library on a server database; the address is shown without its password.
int InitServer(const QString& strAdresa) {
    CStrojPostgres stroj(strAdresa);
    VytvorSchemaPostgres(stroj);
    Vystup() << "Vytvořena prázdná databáze " << stroj.Popis() << ".\n";
    return 0;
}

int Demo(const QString& strSoubor, int nKnih, const QDate& dnes) {
    // Stays outside the try: when the creation itself fails, the handler below must not run, or it
    // would delete a file that this command did not make.
    VytvorPrazdnouDatabazi(strSoubor);
    try {
        // Declared inside the try, so the database object is destroyed before the handler removes
        // its file.
        CDatabaze db;
        db.Open(strSoubor);
        NaplnUkazkovouKnihovnu(db, nKnih, dnes);
    } catch (const CDatabazovaChyba&) {
        // A failed filling would otherwise leave the newly created database behind, and it would
        // stand in the way of a second attempt.
        QFile::remove(strSoubor);
        throw;
    }
    Vystup() << "Vytvořena ukázková knihovna " << strSoubor << " (" << nKnih << " knih).\n";
    return 0;
}

// The engine says only "database is locked", in English.
void Otevri(CDatabaze& db, const QString& strSoubor) {
    try {
        db.Open(strSoubor);
    } catch (const CDatabazovaChyba& chyba) {
        if (!chyba.JeZamcena()) {
            throw;
        }
        // Only the text is replaced; the kind stays Zamcena.
        throw CDatabazovaChyba(QStringLiteral("databázi %1 právě používá jiný program (nejspíš "
                                              "spuštěný Tesmar); zavřete jej a příkaz opakujte.")
                                   .arg(strSoubor),
                               CDatabazovaChyba::EDruh::Zamcena);
    }
}

// Check, after rebuilding the indexes when asked to repair.
int Check(const QString& strSoubor, bool bOprav) {
    if (!QFileInfo(strSoubor).isFile()) {
        Chyby() << "tesmar-db: soubor " << strSoubor << " neexistuje.\n";
        return nChybaPouziti;
    }
    CDatabaze db;
    Otevri(db, strSoubor);
    if (bOprav) {
        // Foreign objects go first, so the indexes are rebuilt on the cleaned schema. Both steps
        // precede the checks, so the exit code of repair describes the repaired database.
        OpravSchema(db, [](const QString& strKrok) { Vystup() << strKrok << '\n'; });
        ObnovIndexy(db);
        Vystup() << "Indexy databáze " << strSoubor << " jsou znovu sestavené.\n";
    }
    // The rules query through the indexes: they only count once the file itself is sound.
    QStringList poruseni = ZkontrolujSoubor(db);
    // Breaches of the file hide those of the data: with two found in the file, the command prints
    // two lines, counts 2 and returns 1 without running the data rules.
    if (poruseni.isEmpty()) {
        poruseni = ZkontrolujData(db);
    }
    for (const QString& strPoruseni : poruseni) {
        Vystup() << strPoruseni << '\n';
    }
    if (poruseni.isEmpty()) {
        Vystup() << "Databáze " << strSoubor << " je v pořádku.\n";
        return 0;
    }
    Vystup() << "Nalezeno porušení: " << poruseni.size() << ".\n";
    return 1;
}

// Takes the list by value because it removes the option from it.
int Import(QStringList argumenty) {
    // Removing the option before counting lets it stand anywhere after the command: "import a.mdb
    // dir --strict" shrinks from four entries to three, with the file at 1 and the folder at 2.
    const bool bStrict = argumenty.removeAll(QStringLiteral("--strict")) > 0;
    if (argumenty.size() != 3) {
        return Pouziti(QStringLiteral("příkaz import má dva argumenty, soubor Jet a složku."));
    }
    QString strSoubor;
    if (!SouborVeSlozce(argumenty.at(2), strSoubor)) {
        return nChybaPouziti;
    }
    // Covers the opening of the source as well as the import. A CDatabazovaChyba is not caught
    // here and goes on to main, which also ends with 2.
    try {
        const CZdrojVProcesu zdroj(argumenty.at(1));
        return ImportujJet(zdroj, strSoubor, bStrict,
                           {Vystup(), Chyby(), isatty(fileno(stdout)) == 1});
    } catch (const CChybaJet& chyba) {
        Chyby() << "tesmar-db: " << chyba.Popis() << "\ntesmar-db: databáze nebyla převzata.\n";
        return nChybaPouziti;
    }
}

int Spust(const QStringList& argumenty) {
    // The command is entry 0 and its first argument entry 1, so this test is what allows at(1) to
    // be read below.
    if (argumenty.size() < 2) {
        return Pouziti(QStringLiteral("chybí příkaz a složka."));
    }
    const QString strPrikaz = argumenty.at(0);
    if (strPrikaz == QLatin1String("import")) {
        return Import(argumenty);
    }
    QString strSoubor;
    if (strPrikaz == QLatin1String("init") || strPrikaz == QLatin1String("check") ||
        strPrikaz == QLatin1String("repair")) {
        if (argumenty.size() != 2) {
            return Pouziti(
                QStringLiteral("příkaz %1 má jen jeden argument, složku.").arg(strPrikaz));
        }
        // Must come before the folder test, which would refuse an address as a missing folder.
        // Only init accepts one; check and repair take the same text for a folder name.
        if (strPrikaz == QLatin1String("init") && JeAdresaServeru(argumenty.at(1))) {
            return InitServer(argumenty.at(1));
        }
        if (!SouborVeSlozce(argumenty.at(1), strSoubor)) {
            return nChybaPouziti;
        }
        if (strPrikaz == QLatin1String("init")) {
            return Init(strSoubor);
        }
        return Check(strSoubor, strPrikaz == QLatin1String("repair"));
    }
    if (strPrikaz != QLatin1String("demo")) {
        return Pouziti(QStringLiteral("neznámý příkaz %1.").arg(strPrikaz));
    }
    int nKnih = nVychoziPocetUkazkovychKnih;
    QDate dnes = QDate::currentDate();
    // Options are read as pairs: in "demo dir --books 50 --date 20240131", i is 2 and then 4. When
    // an option is repeated, the last value wins.
    for (int i = 2; i < argumenty.size(); i += 2) {
        const QString& strVolba = argumenty.at(i);
        if (i + 1 >= argumenty.size()) {
            return Pouziti(QStringLiteral("volbě %1 chybí hodnota.").arg(strVolba));
        }
        const QString& strHodnota = argumenty.at(i + 1);
        bool bCislo = false;
        if (strVolba == QLatin1String("--books")) {
            nKnih = strHodnota.toInt(&bCislo);
            if (!bCislo || nKnih < nNejmeneUkazkovychKnih || nKnih > nNejviceUkazkovychKnih) {
                return Pouziti(QStringLiteral("počet knih musí být celé číslo od %1 do %2.")
                                   .arg(nNejmeneUkazkovychKnih)
                                   .arg(nNejviceUkazkovychKnih));
            }
        } else if (strVolba == QLatin1String("--date")) {
            const qint32 nDatum = strHodnota.toInt(&bCislo);
            dnes = bCislo ? CisloNaDatum(nDatum) : QDate();
            // The length is tested as well because leading zeros vanish in the conversion:
            // "020240131" gives the same number as "20240131" but has nine characters.
            if (!dnes.isValid() || strHodnota.size() != 8) {
                return Pouziti(QStringLiteral("datum %1 není ve tvaru RRRRMMDD.").arg(strHodnota));
            }
        } else {
            return Pouziti(QStringLiteral("neznámá volba %1.").arg(strVolba));
        }
    }
    // Reached only after all options have passed, so a wrong one is refused before anything is
    // created.
    if (!SouborVeSlozce(argumenty.at(1), strSoubor)) {
        return nChybaPouziti;
    }
    return Demo(strSoubor, nKnih, dnes);
}

} // namespace

int main(int argc, char** argv) {
    // As in the program: a file-size limit makes a write fail (and the step report it and
    // leave nothing behind) instead of ending the process in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
    CDocasnaDatabaze::OdstranPriSignalu();
    QCoreApplication aplikace(argc, argv);
    QStringList argumenty = QCoreApplication::arguments();
    // Drops the program name, so the command becomes entry 0, as Spust expects.
    argumenty.removeFirst();
    // Asked anywhere on the line, as tesmar answers them.
    if (argumenty.contains(QLatin1String("--help")) || argumenty.contains(QLatin1String("-h"))) {
        Vystup() << QString::fromUtf8(szPouziti);
        Vystup().flush();
        return 0;
    }
    if (argumenty.contains(QLatin1String("--version")) || argumenty.contains(QLatin1String("-v"))) {
        Vystup() << "tesmar-db " TESMAR_VERZE "\n";
        Vystup().flush();
        return 0;
    }
    // Keeps this value when Spust throws, so a database failure ends with 2 and is not mistaken
    // for breaches found by check.
    int nVysledek = nChybaPouziti;
    try {
        nVysledek = Spust(argumenty);
    } catch (const CDatabazovaChyba& chyba) {
        Chyby() << "tesmar-db: " << chyba.Popis() << '\n';
    }
    Vystup().flush();
    Chyby().flush();
    return nVysledek;
}
