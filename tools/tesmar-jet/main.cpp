// tesmar-jet FILE: reads a Jet database for the program that started it, in a process of its
// own, and answers its requests on the standard input and output (jet/ProtokolCtenare.h).
// The program and tesmar-db start it with limits on its memory and time; a file that crashes
// libmdb or keeps it reading ends only this process. Not meant to be run by hand.

#include "jet/ChybaJet.h"
#include "jet/JetDatabaze.h"
#include "jet/ProtokolCtenare.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// Rows go out in blocks: a write per row would cost more than reading it.
constexpr qsizetype nBlokVystupu = 256 * 1024;

class CVystup {
public:
    void Posli(const QByteArray& ramec) {
        m_buffer.append(ramec);
        if (m_buffer.size() >= nBlokVystupu) {
            Vyprazdni();
        }
    }

    // The program is gone when this fails: nobody is left to answer.
    void Vyprazdni() {
        qsizetype nZapsano = 0;
        while (nZapsano < m_buffer.size()) {
            const ssize_t n = ::write(STDOUT_FILENO, m_buffer.constData() + nZapsano,
                                      size_t(m_buffer.size() - nZapsano));
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n <= 0) {
                ::_exit(1);
            }
            nZapsano += n;
        }
        m_buffer.clear();
    }

private:
    QByteArray m_buffer;
};

bool CtiPresne(char* pData, qsizetype nDelka) {
    while (nDelka > 0) {
        const ssize_t n = ::read(STDIN_FILENO, pData, size_t(nDelka));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        pData += n;
        nDelka -= n;
    }
    return true;
}

// The next request; false when the program has closed the input (or sent no frame).
bool CtiPozadavek(QByteArray& pozadavek) {
    char delka[nDelkaDelkyRamce];
    if (!CtiPresne(delka, nDelkaDelkyRamce)) {
        return false;
    }
    const quint32 nDelka = qFromBigEndian<quint32>(delka);
    if (nDelka > nNejdelsiRamec) {
        return false;
    }
    pozadavek.resize(nDelka);
    return CtiPresne(pozadavek.data(), nDelka);
}

void Odpovez(const CJetDatabaze& databaze, const QByteArray& pozadavek, CVystup& vystup) {
    QDataStream proud(pozadavek);
    NastavProud(proud);
    quint8 nDruh = 0;
    QString strTabulka;
    QStringList sloupce;
    proud >> nDruh;
    switch (EZpravaCtenare(nDruh)) {
    case EZpravaCtenare::Tabulky:
        vystup.Posli(RamecCtenare(EZpravaCtenare::Tabulky, databaze.Tabulky()));
        return;
    case EZpravaCtenare::Sloupce:
        proud >> strTabulka;
        vystup.Posli(RamecCtenare(EZpravaCtenare::Sloupce, databaze.Sloupce(strTabulka)));
        return;
    case EZpravaCtenare::Cti: {
        proud >> strTabulka >> sloupce;
        const std::unique_ptr<CCteniTabulky> pCteni = databaze.Cti(strTabulka, sloupce);
        vystup.Posli(RamecCtenare(EZpravaCtenare::Radky, pCteni->PocetRadku()));
        QVariantList radek;
        while (pCteni->Dalsi(radek)) {
            vystup.Posli(RamecCtenare(EZpravaCtenare::Radek, radek));
        }
        vystup.Posli(RamecCtenare(EZpravaCtenare::Konec));
        return;
    }
    default:
        throw CChybaJet(QStringLiteral("Neznámý požadavek %1.").arg(nDruh));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Použití: tesmar-jet SOUBOR_JET (spouští jej program Tesmar)\n", stderr);
        return 2;
    }
    CVystup vystup;
    std::unique_ptr<CJetDatabaze> pDatabaze;
    try {
        pDatabaze = std::make_unique<CJetDatabaze>(QFile::decodeName(argv[1]));
    } catch (const CChybaJet& chyba) {
        vystup.Posli(RamecCtenare(EZpravaCtenare::Chyba, chyba.Popis()));
        vystup.Vyprazdni();
        return 0;
    }
    vystup.Posli(RamecCtenare(EZpravaCtenare::Uvod, pDatabaze->JeJet4()));
    vystup.Vyprazdni();
    QByteArray pozadavek;
    while (CtiPozadavek(pozadavek)) {
        try {
            Odpovez(*pDatabaze, pozadavek, vystup);
        } catch (const CChybaJet& chyba) {
            vystup.Posli(RamecCtenare(EZpravaCtenare::Chyba, chyba.Popis()));
        }
        vystup.Vyprazdni();
    }
    return 0;
}
