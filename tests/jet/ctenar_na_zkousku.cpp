// A stand-in for tesmar-jet that fails on purpose, for the tests of what the program and
// tesmar-db do when their reader fails. It reads the file it is given: after the 19 bytes of
// a Jet header comes the way it fails (see VzorekCtenare in tests/support/ZkouskyCtenare.h).
// It answers the catalogue with the six tables of the program, and fails when the first
// table is read, so that a temporary database already exists by then:
//   pad      ends with SIGSEGV after the first row
//   ceka     sends no row and waits until its input ends
//   pamet    allocates memory until it is refused one
//   nesmysl  sends a frame longer than any answer may be
//   chyby    writes 100 MB to its error output, then ends with SIGSEGV
//   uprostred ends with exit code 0 after the first row, as if its output were cut off
//   ctenar_na_zkousku FILE

#include "data/Schema.h"
#include "jet/ProtokolCtenare.h"

#include <QByteArray>
#include <QFile>
#include <csignal>
#include <cstring>
#include <list>
#include <unistd.h>
#include <vector>

namespace {

void Posli(const QByteArray& ramec) {
    qsizetype nZapsano = 0;
    while (nZapsano < ramec.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, ramec.constData() + nZapsano, size_t(ramec.size() - nZapsano));
        if (n <= 0) {
            ::_exit(1);
        }
        nZapsano += n;
    }
}

bool CtiPresne(char* pData, qsizetype nDelka) {
    while (nDelka > 0) {
        const ssize_t n = ::read(STDIN_FILENO, pData, size_t(nDelka));
        if (n <= 0) {
            return false;
        }
        pData += n;
        nDelka -= n;
    }
    return true;
}

// Until the program is gone (or has killed it): a reader left behind would run for ever.
[[noreturn]] void Cekej() {
    char bajt = 0;
    while (::read(STDIN_FILENO, &bajt, 1) > 0) {
    }
    ::_exit(0);
}

QVariantList PrazdnyRadek(qsizetype nSloupcu) {
    QVariantList radek;
    for (qsizetype i = 0; i < nSloupcu; ++i) {
        radek.append(QVariant(qint32(i)));
    }
    return radek;
}

[[noreturn]] void Selzi(const QByteArray& zpusob, qsizetype nSloupcu) {
    if (zpusob == "pad" || zpusob == "uprostred") {
        Posli(RamecCtenare(EZpravaCtenare::Radek, PrazdnyRadek(nSloupcu)));
        if (zpusob == "uprostred") {
            ::_exit(0);
        }
        std::raise(SIGSEGV);
    } else if (zpusob == "pamet") {
        std::list<std::vector<char>> bloky;
        for (;;) {
            bloky.emplace_back(size_t(64) << 20, 'x');
        }
    } else if (zpusob == "nesmysl") {
        Posli(QByteArray("\xff\xff\xff\xff", 4) + QByteArray(1024, 'x'));
    } else if (zpusob == "chyby") {
        const QByteArray radek(1000, 'e');
        for (int i = 0; i < 100000; ++i) {
            if (::write(STDERR_FILENO, radek.constData(), size_t(radek.size())) < 0) {
                break;
            }
        }
        std::raise(SIGSEGV);
    }
    Cekej();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    QFile soubor(QFile::decodeName(argv[1]));
    if (!soubor.open(QIODevice::ReadOnly)) {
        return 2;
    }
    soubor.seek(19);
    const QByteArray zpusob = soubor.readLine().trimmed();
    Posli(RamecCtenare(EZpravaCtenare::Uvod, true));
    for (;;) {
        char delka[nDelkaDelkyRamce];
        if (!CtiPresne(delka, nDelkaDelkyRamce)) {
            return 0;
        }
        QByteArray pozadavek(qFromBigEndian<quint32>(delka), Qt::Uninitialized);
        if (!CtiPresne(pozadavek.data(), pozadavek.size())) {
            return 0;
        }
        QDataStream proud(pozadavek);
        NastavProud(proud);
        quint8 nDruh = 0;
        QString strTabulka;
        QStringList sloupce;
        proud >> nDruh;
        if (EZpravaCtenare(nDruh) == EZpravaCtenare::Tabulky) {
            QStringList tabulky;
            for (const STabulka& tabulka : PopisTabulek()) {
                tabulky.append(tabulka.strJmeno);
            }
            Posli(RamecCtenare(EZpravaCtenare::Tabulky, tabulky));
        } else if (EZpravaCtenare(nDruh) == EZpravaCtenare::Sloupce) {
            proud >> strTabulka;
            QList<SSloupecZdroje> popis;
            for (const STabulka& tabulka : PopisTabulek()) {
                if (tabulka.strJmeno == strTabulka) {
                    for (const SSloupec& sloupec : tabulka.sloupce) {
                        popis.append({sloupec.strJmeno, sloupec.typ, QStringLiteral("Long")});
                    }
                }
            }
            Posli(RamecCtenare(EZpravaCtenare::Sloupce, popis));
        } else {
            proud >> strTabulka >> sloupce;
            Posli(RamecCtenare(EZpravaCtenare::Radky, qint64(10)));
            Selzi(zpusob, sloupce.size());
        }
    }
}
