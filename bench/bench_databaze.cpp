// Times the database work of the heaviest pages on a large library: the browsing page's
// whole-table set moved by 40 rows, a report's full ordered scan, a search with LIKE, and
// look-ups by code.

#include "UkazkovaKnihovna.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/VzorLike.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>

namespace {

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

void Zmer(const QString& strCo, const std::function<QString()>& fnPrace) {
    QElapsedTimer cas;
    cas.start();
    const QString strVysledek = fnPrace();
    Vystup() << QStringLiteral("%1 ms").arg(cas.elapsed(), 7) << "  " << strCo << "  ("
             << strVysledek << ")\n";
    Vystup().flush();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    const int nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    QTemporaryDir adresar;
    const QString strSoubor = QDir(adresar.path()).filePath(QString::fromLatin1(strSouborDatabaze));
    try {
        VytvorPrazdnouDatabazi(strSoubor);
        CDatabaze db;
        Zmer(QStringLiteral("ukázková knihovna, %1 knih").arg(nKnih), [&] {
            db.Open(strSoubor);
            NaplnUkazkovouKnihovnu(db, nKnih, QDate(2024, 6, 10));
            db.Close();
            return QString();
        });
        Zmer(QStringLiteral("otevření databáze"), [&] {
            db.Open(strSoubor);
            return QString();
        });

        CSetKnihy prohlizeni(&db);
        Zmer(QStringLiteral("otevření celé tabulky KNIHY a přesun na poslední"), [&] {
            prohlizeni.Open();
            prohlizeni.MoveLast();
            return prohlizeni.m_KOD;
        });
        Zmer(QStringLiteral("po 40 řádcích od konce k začátku a zpět"), [&] {
            int nKroku = 0;
            for (; !prohlizeni.IsBOF(); ++nKroku) {
                prohlizeni.Move(-40);
            }
            for (prohlizeni.MoveFirst(); !prohlizeni.IsEOF(); ++nKroku) {
                prohlizeni.Move(40);
            }
            return QStringLiteral("%1 kroků").arg(nKroku);
        });
        Zmer(QStringLiteral("přejít na knihu podle identifikátoru (FindFirst)"), [&] {
            prohlizeni.FindFirst(QStringLiteral("ID_KNIHY_KNIHY = ?"), {nKnih / 2});
            return prohlizeni.m_KOD;
        });

        Zmer(QStringLiteral("sestava: knihy v knihovně, ORDER BY KOD DESC, čtení všech"), [&] {
            CSetKnihy sestava(&db);
            sestava.Open(QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                                        "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC"));
            qint64 nZnaku = 0;
            int nRadku = 0;
            for (; !sestava.IsEOF(); sestava.MoveNext(), ++nRadku) {
                nZnaku += sestava.m_NAZEV.size() + sestava.m_AUTOR.size();
            }
            return QStringLiteral("%1 řádků, %2 znaků").arg(nRadku).arg(nZnaku);
        });
        Zmer(QStringLiteral("sestava řazená podle názvu (české řazení)"), [&] {
            CSetKnihy sestava(&db);
            sestava.Open(QStringLiteral("SELECT * FROM KNIHY ORDER BY NAZEV, KOD"));
            int nRadku = 0;
            for (; !sestava.IsEOF(); sestava.MoveNext()) {
                ++nRadku;
            }
            return QStringLiteral("%1 řádků").arg(nRadku);
        });
        Zmer(QStringLiteral("hledání: autor LIKE *ová* a klíčové slovo"), [&] {
            CSetKnihy hledani(&db);
            hledani.Open(
                QStringLiteral("SELECT * FROM KNIHY WHERE 1 AND AUTOR LIKE ? %1 AND "
                               "KLICOVA_SLOVA LIKE ? %1 ORDER BY KNIHY.KOD DESC")
                    .arg(QString::fromLatin1(szEscapeLike)),
                {VzorLike(QStringLiteral("*ová*")), VzorLike(QStringLiteral("*~Praha~*"))});
            int nRadku = 0;
            for (; !hledani.IsEOF(); hledani.MoveNext()) {
                ++nRadku;
            }
            return QStringLiteral("%1 řádků").arg(nRadku);
        });
        Zmer(QStringLiteral("1000× kniha podle kódu"), [&] {
            int nNalezeno = 0;
            for (int i = 1; i <= 1000; ++i) {
                CSetKnihy kniha(&db);
                kniha.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ?"),
                           {QStringLiteral("%1").arg(i * (nKnih / 1000), 6, 10, QLatin1Char('0'))});
                nNalezeno += kniha.IsEOF() ? 0 : 1;
            }
            return QStringLiteral("%1 nalezeno").arg(nNalezeno);
        });
        Zmer(QStringLiteral("1000× NajdiKod na celé tabulce LIDE"), [&] {
            CSetLide lide(&db);
            lide.Open();
            int nNalezeno = 0;
            for (int i = 1; i <= 1000; ++i) {
                nNalezeno += lide.NajdiKod(QString::number(1000 + i % 50 + 1)) > 0 ? 1 : 0;
            }
            return QStringLiteral("%1 nalezeno").arg(nNalezeno);
        });
    } catch (const CDatabazovaChyba& chyba) {
        Vystup() << "Chyba: " << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
