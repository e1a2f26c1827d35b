// The lookup dialogs on a large library, beside raw SQLite reading the same rows on the same
// connection: the book list shown (its first screen painted), sorted by title, and the
// process's memory before, while and after the list is shown.

#include "Mereni.h"

#include "app/Tesmar2App.h"
#include "controls/Seznam.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTextStream>
#include <QTimer>

namespace {

const QString strKnihyKPujceni = QStringLiteral(
    "SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");

// Runs the dialog; fnPriZobrazeni gets it once it is up and its first screen painted, and the
// time from the start of exec() to then. The dialog then closes.
void Spust(QDialog& dialog, const std::function<void(QDialog&, double)>& fnPriZobrazeni) {
    QElapsedTimer cas;
    QTimer::singleShot(0, &dialog, [&] {
        dialog.grab();
        fnPriZobrazeni(dialog, cas.nsecsElapsed() / 1e6);
        dialog.reject();
    });
    cas.start();
    dialog.exec();
}

void PripravKnihy(CDlgVyberKnihy& dialog) {
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vypůjčit.");
    dialog.m_strSQL = strKnihyKPujceni;
}

QString Radku(const QDialog& dialog) {
    return QStringLiteral("%1 řádků").arg(dialog.findChild<CSeznam*>()->PocetRadku());
}

} // namespace

int main(int argc, char** argv) {
    CTesmar2App aplikace(argc, argv);
    try {
        CKnihovnaMereni knihovna(argc, argv);
        Aplikace()->m_pDB = &knihovna.Db();
        sqlite3* pDb = knihovna.Handle();
        const int nBehu = knihovna.Behu();
        QTextStream vystup(stdout);

        // Memory first, before the timed runs fill the engine's cache: the program idle (its
        // widgets made once, here by a client list), with the book list shown, after sorting
        // by title, and after closing.
        {
            CDlgVyberKlienta klienti;
            Spust(klienti, [](QDialog&, double) {});
        }
        const double fNecinny = PametMB();
        double fZobrazen = 0;
        double fSerazen = 0;
        {
            CDlgVyberKnihy dialog;
            PripravKnihy(dialog);
            Spust(dialog, [&](QDialog& zobrazeny, double) {
                fZobrazen = PametMB();
                auto* pSeznam = zobrazeny.findChild<CSeznam*>();
                emit pSeznam->horizontalHeader()->sectionClicked(1);
                zobrazeny.grab();
                fSerazen = PametMB();
            });
        }
        const double fZavren = PametMB();
        vystup << QStringLiteral("paměť (MB): nečinný %1, seznam knih zobrazen %2 (%3), "
                                 "seřazen podle názvu %4 (%5), zavřen %6 (%7)\n")
                      .arg(fNecinny, 0, 'f', 1)
                      .arg(fZobrazen, 0, 'f', 1)
                      .arg(fZobrazen - fNecinny, 0, 'f', 1)
                      .arg(fSerazen, 0, 'f', 1)
                      .arg(fSerazen - fNecinny, 0, 'f', 1)
                      .arg(fZavren, 0, 'f', 1)
                      .arg(fZavren - fNecinny, 0, 'f', 1);
        vystup.flush();

        PorovnejVlastniCas(
            QStringLiteral("seznam knih k půjčení zobrazen"), nBehu,
            [] {
                CDlgVyberKnihy dialog;
                PripravKnihy(dialog);
                std::pair<double, QString> vysledek;
                Spust(dialog, [&](QDialog& zobrazeny, double fCas) {
                    vysledek = {fCas, Radku(zobrazeny)};
                });
                return vysledek;
            },
            [pDb] {
                return QStringLiteral("%1 řádků")
                    .arg(CtiVse(pDb,
                                "SELECT KOD, NAZEV, AUTOR, ID_KNIHY_KNIHY FROM KNIHY WHERE NOT "
                                "KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC"));
            });
        // What making, showing and painting the dialog costs whatever it lists.
        PorovnejVlastniCas(
            QStringLiteral("seznam knih s prázdným dotazem zobrazen"), nBehu,
            [] {
                CDlgVyberKnihy dialog;
                PripravKnihy(dialog);
                dialog.m_strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE 0");
                std::pair<double, QString> vysledek;
                Spust(dialog, [&](QDialog& zobrazeny, double fCas) {
                    vysledek = {fCas, Radku(zobrazeny)};
                });
                return vysledek;
            },
            [pDb] {
                return QStringLiteral("%1 řádků")
                    .arg(
                        CtiVse(pDb, "SELECT KOD, NAZEV, AUTOR, ID_KNIHY_KNIHY FROM KNIHY WHERE 0"));
            });
        for (const auto& [nSloupec, szRazeni] :
             {std::pair{1, "NAZEV"}, std::pair{2, "AUTOR"}, std::pair{0, "KOD"}}) {
            PorovnejVlastniCas(
                QStringLiteral("seznam knih seřazen podle sloupce %1").arg(QLatin1String(szRazeni)),
                nBehu,
                [nSloupec = nSloupec] {
                    CDlgVyberKnihy dialog;
                    PripravKnihy(dialog);
                    std::pair<double, QString> vysledek;
                    Spust(dialog, [&](QDialog& zobrazeny, double) {
                        auto* pSeznam = zobrazeny.findChild<CSeznam*>();
                        QElapsedTimer cas;
                        cas.start();
                        emit pSeznam->horizontalHeader()->sectionClicked(nSloupec);
                        zobrazeny.grab();
                        vysledek = {cas.nsecsElapsed() / 1e6,
                                    pSeznam->model()->index(0, nSloupec).data().toString()};
                    });
                    return vysledek;
                },
                [pDb, szRazeni = szRazeni] {
                    return QStringLiteral("%1 řádků")
                        .arg(CtiVse(
                            pDb, QByteArray("SELECT KOD, NAZEV, AUTOR, ID_KNIHY_KNIHY FROM KNIHY "
                                            "WHERE NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO "
                                            "ORDER BY ") +
                                     szRazeni + " COLLATE CESKY"));
                });
        }
        PorovnejVlastniCas(
            QStringLiteral("seznam klientů zobrazen"), nBehu,
            [] {
                CDlgVyberKlienta dialog;
                std::pair<double, QString> vysledek;
                Spust(dialog, [&](QDialog& zobrazeny, double fCas) {
                    vysledek = {fCas, Radku(zobrazeny)};
                });
                return vysledek;
            },
            [pDb] {
                return QStringLiteral("%1 řádků")
                    .arg(CtiVse(pDb, "SELECT PRIJMENI, JMENO, KOD, ID_LIDE_LIDE FROM LIDE WHERE "
                                     "LIDE.UKAZOVAT ORDER BY LIDE.PRIJMENI DESC"));
            });
        Aplikace()->m_pDB = nullptr;
    } catch (const CDatabazovaChyba& chyba) {
        QTextStream(stdout) << "Chyba: " << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
