// One desk of the race tests: the program's core lending and returning books of one library
// as fast as it can, while another desk does the same. Arguments: the server address, the
// number of loans to attempt and a seed. Prints a line per loan stored ("V number books"), per
// return ("R number") and at the end the loans refused with 62 ("ODMITNUTO count"); any other
// result ends it with code 1 and the line "CHYBA message".

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "operace/PujceniKnih.h"
#include "operace/VraceniKnih.h"

#include <QCoreApplication>
#include <QDate>
#include <QTextStream>
#include <algorithm>
#include <deque>
#include <random>
#include <vector>

namespace {

struct SPujcka {
    qint32 nCislo;
    qint32 nKlient;
    QList<qint32> knihy;
};

constexpr qint32 nDatumPujcky = 20240105;

std::vector<qint32> Cisla(CDatabaze& db, const QString& strSQL) {
    const std::unique_ptr<CPrikazStroje> pDotaz = db.Priprav(strSQL);
    std::vector<qint32> cisla;
    while (pDotaz->Krok()) {
        cisla.push_back(static_cast<qint32>(pDotaz->Cislo(0)));
    }
    return cisla;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    QTextStream vystup(stdout);
    const QStringList argumenty = QCoreApplication::arguments();
    if (argumenty.size() != 4) {
        vystup << "CHYBA použití: stul_na_zkousku ADRESA POCET SEMINKO\n";
        return 1;
    }
    try {
        CDatabaze db;
        db.Open(argumenty.at(1));
        const int nPocet = argumenty.at(2).toInt();
        std::mt19937 nahoda(argumenty.at(3).toUInt());
        const std::vector<qint32> knihy =
            Cisla(db, QStringLiteral("SELECT ID_KNIHY_KNIHY FROM KNIHY"));
        const std::vector<qint32> klienti =
            Cisla(db, QStringLiteral("SELECT ID_LIDE_LIDE FROM LIDE"));
        std::deque<SPujcka> drzene;
        int nOdmitnuto = 0;
        for (int i = 0; i < nPocet; ++i) {
            std::vector<qint32> vyber = knihy;
            std::shuffle(vyber.begin(), vyber.end(), nahoda);
            vyber.resize(1 + nahoda() % 3);
            QList<SKnihaKPujceni> kPujceni;
            for (const qint32 nKniha : vyber) {
                kPujceni.append({nKniha, -1, -1});
            }
            const qint32 nKlient = klienti[nahoda() % klienti.size()];
            qint32 nCislo = -1;
            const int nZprava = PujcKnihy(db, nKlient, QDate(2024, 1, 5), kPujceni, nCislo);
            if (nZprava == 62) {
                ++nOdmitnuto;
                continue;
            }
            if (nZprava != 0) {
                vystup << "CHYBA výpůjčka skončila zprávou " << nZprava << "\n";
                return 1;
            }
            vystup << "V " << nCislo << ' ' << vyber.size() << '\n';
            drzene.push_back({nCislo, nKlient, QList<qint32>(vyber.begin(), vyber.end())});
            // Loans are held for a while, so that the other desk meets lent books.
            if (drzene.size() > 4 || nahoda() % 2 == 0) {
                const SPujcka pujcka = drzene.front();
                drzene.pop_front();
                QList<SVracenaKniha> vracene;
                for (const qint32 nKniha : pujcka.knihy) {
                    vracene.append(
                        {nKniha, pujcka.nKlient, pujcka.nCislo, 20240110, -1, nDatumPujcky, false});
                }
                qint32 nVraceni = -1;
                if (const int nChyba = VratKnihy(db, vracene, nVraceni); nChyba != 0) {
                    vystup << "CHYBA vrácení skončilo zprávou " << nChyba << "\n";
                    return 1;
                }
                vystup << "R " << nVraceni << '\n';
            }
        }
        vystup << "ODMITNUTO " << nOdmitnuto << '\n';
    } catch (const CDatabazovaChyba& chyba) {
        vystup << "CHYBA " << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
