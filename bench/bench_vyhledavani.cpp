// Times the advanced search on a large library: each search as the program runs it (the query
// built from the criteria, prepared, bound and stepped through the statement wrapper of the
// data layer) beside the engine running the same text with the same bound values on the same
// handle; then the program's Czech LIKE beside the engine's built-in LIKE, which folds ASCII
// letters only. Ratios of medians over several runs.
//
// Run: build/bench/bench/bench_vyhledavani [N] [runs]  (a fresh demo library of N books,
// 200000 unless given, made by the same code as `tesmar-db demo`).

#include "Mereni.h"

#include "UkazkovaKnihovna.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/DialektSqlite.h"
#include "data/sqlite/PrikazSqlite.h"
#include "data/sqlite/RozsireniSqlite.h"
#include "operace/DotazVyhledavani.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>
#include <sqlite3.h>
#include <vector>

namespace {

using EStav = CDotazVyhledavani::EStav;

struct SHledani {
    QString strNazev;
    CDotazVyhledavani kriteria;
    bool bLike = false; // worth comparing with the engine's built-in LIKE
};

CDotazVyhledavani::SText Obsahuje(const QString& strText) {
    return {strText, false};
}

std::vector<SHledani> Hledani(qint32 nKlient) {
    std::vector<SHledani> hledani;
    const auto pridej = [&](const QString& strNazev, bool bLike,
                            const std::function<void(CDotazVyhledavani&)>& fnVypln) {
        SHledani h{strNazev, {}, bLike};
        fnVypln(h.kriteria);
        hledani.push_back(h);
    };
    pridej(QStringLiteral("prázdný formulář"), false, [](CDotazVyhledavani&) {});
    pridej(QStringLiteral("kód přesně"), false, [](CDotazVyhledavani& k) {
        k.m_Kod = {QStringLiteral("000123"), true};
    });
    pridej(QStringLiteral("název přesně"), false, [](CDotazVyhledavani& k) {
        k.m_Nazev = {QStringLiteral("cesta u řeky"), true};
    });
    pridej(QStringLiteral("název obsahuje"), true,
           [](CDotazVyhledavani& k) { k.m_Nazev = Obsahuje(QStringLiteral("řeky")); });
    pridej(QStringLiteral("autor obsahuje"), true,
           [](CDotazVyhledavani& k) { k.m_Autor = Obsahuje(QStringLiteral("NOVÁK")); });
    pridej(QStringLiteral("vydavatel obsahuje"), true,
           [](CDotazVyhledavani& k) { k.m_Vydavatel = Obsahuje(QStringLiteral("fronta")); });
    pridej(QStringLiteral("dvě klíčová slova"), true, [](CDotazVyhledavani& k) {
        k.m_KlicovaSlova = {QStringLiteral("láska"), QStringLiteral("umění")};
    });
    pridej(QStringLiteral("cena a kategorie"), false, [](CDotazVyhledavani& k) {
        k.m_fCenaOd = 100.0f;
        k.m_fCenaDo = 200.5f;
        k.m_nKategorie = 3;
    });
    pridej(QStringLiteral("v knihovně, nevyřazené"), false, [](CDotazVyhledavani& k) {
        k.m_eVypujceno = EStav::Ne;
        k.m_eVyrazeno = EStav::Ne;
    });
    pridej(QStringLiteral("vypůjčené klientem"), false, [nKlient](CDotazVyhledavani& k) {
        k.m_eVypujceno = EStav::Ano;
        k.m_nKlient = nKlient;
    });
    pridej(QStringLiteral("pořízení a přírůstek"), false, [](CDotazVyhledavani& k) {
        k.m_nPorizeniOd = 20100101;
        k.m_nPorizeniDo = 20151231;
        k.m_nPrirustekOd = 1000;
        k.m_nPrirustekDo = 150000;
    });
    pridej(QStringLiteral("autor, stav a klíčové slovo"), true, [](CDotazVyhledavani& k) {
        k.m_Autor = Obsahuje(QStringLiteral("ová"));
        k.m_eVyrazeno = EStav::Ne;
        k.m_KlicovaSlova = {QStringLiteral("příroda")};
    });
    return hledani;
}

// The program: the query built from the criteria and run through the data layer.
qint64 Program(sqlite3* pDb, const CDotazVyhledavani& kriteria) {
    QString strSQL;
    QVariantList hodnoty;
    kriteria.Sestav(CDialektSqlite(), strSQL, hodnoty);
    CPrikazSqlite prikaz(pDb, strSQL);
    prikaz.Svaz(hodnoty);
    qint64 nSoucet = 0;
    while (prikaz.Krok()) {
        nSoucet += prikaz.Cislo(0);
    }
    return nSoucet;
}

// The engine alone: the same text and values, prepared, bound and stepped.
qint64 Stroj(sqlite3* pDb, const QString& strSQL, const QVariantList& hodnoty) {
    sqlite3_stmt* pPrikaz = nullptr;
    if (sqlite3_prepare16_v2(pDb, strSQL.utf16(), -1, &pPrikaz, nullptr) != SQLITE_OK) {
        throw CDatabazovaChyba(QString::fromUtf8(sqlite3_errmsg(pDb)));
    }
    for (int i = 0; i < hodnoty.size(); ++i) {
        const QVariant& hodnota = hodnoty[i];
        if (hodnota.typeId() == QMetaType::Double) {
            sqlite3_bind_double(pPrikaz, i + 1, hodnota.toDouble());
        } else if (hodnota.typeId() == QMetaType::QString) {
            const QString strText = hodnota.toString();
            sqlite3_bind_text16(pPrikaz, i + 1, strText.utf16(), int(strText.size() * 2),
                                SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_int64(pPrikaz, i + 1, hodnota.toLongLong());
        }
    }
    qint64 nSoucet = 0;
    int nVysledek = SQLITE_ROW;
    while ((nVysledek = sqlite3_step(pPrikaz)) == SQLITE_ROW) {
        nSoucet += sqlite3_column_int64(pPrikaz, 0);
    }
    sqlite3_finalize(pPrikaz);
    if (nVysledek != SQLITE_DONE) {
        throw CDatabazovaChyba(QString::fromUtf8(sqlite3_errmsg(pDb)));
    }
    return nSoucet;
}

// The engine's baseline needs the Czech collation that every Text column is declared with, but
// not the program's like(): the same QCollator comparison as the program's, registered alone.
int PorovnejCesky(void* pKolace, int nBajtu1, const void* pText1, int nBajtu2, const void* pText2) {
    return static_cast<const QCollator*>(pKolace)->compare(
        QStringView(static_cast<const QChar*>(pText1), nBajtu1 / 2),
        QStringView(static_cast<const QChar*>(pText2), nBajtu2 / 2));
}

void RegistrujKolaciStroje(sqlite3* pDb) {
    static QCollator s_kolace(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    s_kolace.setCaseSensitivity(Qt::CaseInsensitive);
    sqlite3_create_collation_v2(pDb, szKolaceCesky, SQLITE_UTF16, &s_kolace, PorovnejCesky,
                                nullptr);
}

double Median(std::vector<double> casy) {
    std::sort(casy.begin(), casy.end());
    const std::size_t n = casy.size();
    return n % 2 == 1 ? casy[n / 2] : (casy[n / 2 - 1] + casy[n / 2]) / 2.0;
}

// Milliseconds per run of nOpakovani runs in a row: a short search is repeated, so that one
// sample is long enough not to be the scheduler's noise.
double Cas(const std::function<qint64()>& fnPrace, qint64& nVysledek, int nOpakovani = 1) {
    QElapsedTimer cas;
    cas.start();
    for (int i = 0; i < nOpakovani; ++i) {
        nVysledek = fnPrace();
    }
    return double(cas.nsecsElapsed()) / 1e6 / nOpakovani;
}

// How many runs make a sample of about 200 ms, from the time of one.
int Opakovani(double dJedenBeh) {
    return std::clamp(static_cast<int>(200.0 / std::max(dJedenBeh, 0.001)), 1, 2000);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    const int nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    const int nBehu = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 7;
    QTextStream vystup(stdout);
    QTemporaryDir adresar;
    const QString strSoubor = QDir(adresar.path()).filePath(QString::fromLatin1(strSouborDatabaze));
    try {
        VytvorPrazdnouDatabazi(strSoubor);
        CDatabaze db;
        db.Open(strSoubor);
        NaplnUkazkovouKnihovnu(db, nKnih, QDate(2024, 6, 10));
        const qint32 nKlient =
            db.Hodnota(QStringLiteral("SELECT ID_LIDE_KNIHY FROM KNIHY WHERE VYPUJCENO LIMIT 1"))
                .toInt();
        const std::vector<SHledani> hledani = Hledani(nKlient);

        vystup << QStringLiteral("Vyhledávání v %1 knihách, medián z %2 běhů (ms)\n\n")
                      .arg(nKnih)
                      .arg(nBehu);
        vystup << QStringLiteral("%1 %2 %3 %4  %5\n")
                      .arg(QStringLiteral("hledání"), -30)
                      .arg(QStringLiteral("program"), 9)
                      .arg(QStringLiteral("stroj"), 9)
                      .arg(QStringLiteral("poměr"), 6)
                      .arg(QStringLiteral("knih"));
        for (const SHledani& h : hledani) {
            QString strSQL;
            QVariantList hodnoty;
            h.kriteria.Sestav(CDialektSqlite(), strSQL, hodnoty);
            std::vector<double> program;
            std::vector<double> stroj;
            qint64 nProgram = 0;
            qint64 nStroj = 0;
            qint64 nZahrati = 0;
            // Warms the page cache for both.
            const int nOpakovani =
                Opakovani(Cas([&] { return Program(HandleSqlite(db), h.kriteria); }, nZahrati));
            // Turn about which goes first, so that neither always finds the cache the other left.
            for (int i = 0; i < nBehu; ++i) {
                const auto fnProgram = [&] {
                    program.push_back(Cas([&] { return Program(HandleSqlite(db), h.kriteria); },
                                          nProgram, nOpakovani));
                };
                const auto fnStroj = [&] {
                    stroj.push_back(Cas([&] { return Stroj(HandleSqlite(db), strSQL, hodnoty); },
                                        nStroj, nOpakovani));
                };
                if (i % 2 == 0) {
                    fnProgram();
                    fnStroj();
                } else {
                    fnStroj();
                    fnProgram();
                }
            }
            if (nProgram != nStroj) {
                vystup << "NESHODA VÝSLEDKŮ: " << h.strNazev << '\n';
                return 1;
            }
            const qint64 nPocet = Stroj(
                HandleSqlite(db), QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(strSQL), hodnoty);
            const double dProgram = Median(program);
            const double dStroj = Median(stroj);
            vystup << QStringLiteral("%1 %2 %3 %4  %5\n")
                          .arg(h.strNazev, -30)
                          .arg(dProgram, 9, 'f', 2)
                          .arg(dStroj, 9, 'f', 2)
                          .arg(dProgram / dStroj, 6, 'f', 3)
                          .arg(nPocet);
        }
        db.Close();

        // The same LIKE searches on two connections run by turns: one with the program's
        // like(), one where like() is the engine's own.
        sqlite3* pCesky = nullptr;
        sqlite3* pVestaveny = nullptr;
        for (sqlite3** ppDb : {&pCesky, &pVestaveny}) {
            if (sqlite3_open_v2(strSoubor.toUtf8().constData(), ppDb, SQLITE_OPEN_READONLY,
                                nullptr) != SQLITE_OK) {
                throw CDatabazovaChyba(QStringLiteral("Nelze otevřít %1").arg(strSoubor));
            }
        }
        RegistrujRozsireni(pCesky);
        RegistrujKolaciStroje(pVestaveny);
        vystup << QStringLiteral("\nČeský LIKE programu proti vestavěnému LIKE stroje (ms)\n");
        for (const SHledani& h : hledani) {
            if (!h.bLike) {
                continue;
            }
            QString strSQL;
            QVariantList hodnoty;
            h.kriteria.Sestav(CDialektSqlite(), strSQL, hodnoty);
            std::vector<double> cesky;
            std::vector<double> vestaveny;
            qint64 nVysledek = 0;
            Stroj(pCesky, strSQL, hodnoty);
            Stroj(pVestaveny, strSQL, hodnoty);
            for (int i = 0; i < nBehu; ++i) {
                cesky.push_back(Cas([&] { return Stroj(pCesky, strSQL, hodnoty); }, nVysledek));
                vestaveny.push_back(
                    Cas([&] { return Stroj(pVestaveny, strSQL, hodnoty); }, nVysledek));
            }
            const double dCesky = Median(cesky);
            const double dVestaveny = Median(vestaveny);
            // Fewer books where a Czech capital had to match a small letter: the built-in
            // LIKE folds ASCII only.
            const qint64 nPocet =
                Stroj(pVestaveny, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(strSQL), hodnoty);
            vystup << QStringLiteral("%1 %2 %3 %4  %5\n")
                          .arg(h.strNazev, -30)
                          .arg(dCesky, 9, 'f', 2)
                          .arg(dVestaveny, 9, 'f', 2)
                          .arg(dCesky / dVestaveny, 6, 'f', 3)
                          .arg(nPocet);
        }
        sqlite3_close(pCesky);
        sqlite3_close(pVestaveny);
    } catch (const CDatabazovaChyba& chyba) {
        vystup << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
