// The lookup dialogs on a large library, beside the floor of the same work on the same
// connection: the book list shown (from exec() until its list is on the screen), sorted by
// each column (from the click until the list is on the screen again), and the process's
// memory before, while and after the list is shown. The floor is the least the engine does
// for what the operator sees: the identifiers of the rows in the list's order and the texts of
// one screen of them.
//
// Run: xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench/bench_seznamy [--slozka DIR |
// --knih N] [--behu R]  (DIR made by `tesmar-db demo DIR --books N`).

#include "Mereni.h"
#include "Obrazovka.h"

#include "app/Tesmar2App.h"
#include "controls/Seznam.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QTextStream>

namespace {

const QString strKnihyKPujceni = QStringLiteral(
    "SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC");
const char* const szTextyKnih = "KOD, NAZEV, AUTOR, ID_KNIHY_KNIHY FROM KNIHY";

// A dialog the operator has made larger: its list has room to share among its columns.
const QSize velkeOkno(1100, 700);

// Runs the dialog (at velikost, when given); fnPriZobrazeni gets it once its list is on the
// screen, and the time from the start of exec() to then. The dialog then closes.
void Spust(QDialog& dialog, const std::function<void(QDialog&, double)>& fnPriZobrazeni,
           const QSize& velikost = {}) {
    QElapsedTimer cas;
    PoVykresleni(dialog.findChild<CSeznam*>()->viewport(), [&] {
        fnPriZobrazeni(dialog, cas.nsecsElapsed() / 1e6);
        dialog.reject();
    });
    if (velikost.isValid()) {
        dialog.resize(velikost);
    }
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

// The rows the list shows at once.
int RadkuObrazovky(const QDialog& dialog) {
    const CSeznam* pSeznam = dialog.findChild<CSeznam*>();
    return pSeznam->viewport()->height() / pSeznam->verticalHeader()->defaultSectionSize() + 1;
}

QString Podlaha(sqlite3* pDb, const QByteArray& radky, bool bObracene, const char* szTexty,
                int nObrazovka) {
    return QStringLiteral("%1 řádků")
        .arg(CtiPodlahuSeznamu(pDb, radky.constData(), {}, bObracene, szTexty, nObrazovka));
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
            CDlgVyberKlienta klienti(*Aplikace());
            Spust(klienti, [](QDialog&, double) {});
        }
        int nObrazovka = 0;
        const double fNecinny = PametMB();
        double fZobrazen = 0;
        double fSerazen = 0;
        {
            CDlgVyberKnihy dialog(*Aplikace());
            PripravKnihy(dialog);
            Spust(dialog, [&](QDialog& zobrazeny, double) {
                fZobrazen = PametMB();
                nObrazovka = RadkuObrazovky(zobrazeny);
                auto* pSeznam = zobrazeny.findChild<CSeznam*>();
                emit pSeznam->horizontalHeader()->sectionClicked(1);
                PockejNaVykresleni(pSeznam->viewport());
                fSerazen = PametMB();
            });
        }
        const double fZavren = PametMB();
        vystup << QStringLiteral("paměť (MB): nečinný %1, seznam knih zobrazen %2 (%3), "
                                 "seřazen podle názvu %4 (%5), zavřen %6 (%7); na obrazovce %8 "
                                 "řádků\n")
                      .arg(fNecinny, 0, 'f', 1)
                      .arg(fZobrazen, 0, 'f', 1)
                      .arg(fZobrazen - fNecinny, 0, 'f', 1)
                      .arg(fSerazen, 0, 'f', 1)
                      .arg(fSerazen - fNecinny, 0, 'f', 1)
                      .arg(fZavren, 0, 'f', 1)
                      .arg(fZavren - fNecinny, 0, 'f', 1)
                      .arg(nObrazovka);
        vystup.flush();

        PorovnejVlastniCas(
            QStringLiteral("seznam knih k půjčení zobrazen"), nBehu,
            [] {
                CDlgVyberKnihy dialog(*Aplikace());
                PripravKnihy(dialog);
                std::pair<double, QString> vysledek;
                Spust(dialog, [&](QDialog& zobrazeny, double fCas) {
                    vysledek = {fCas, Radku(zobrazeny)};
                });
                return vysledek;
            },
            [pDb, nObrazovka] {
                return Podlaha(pDb,
                               "SELECT rowid FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                               "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC",
                               true, szTextyKnih, nObrazovka);
            });
        int nVelkaObrazovka = 0;
        {
            CDlgVyberKnihy dialog(*Aplikace());
            PripravKnihy(dialog);
            Spust(
                dialog,
                [&](QDialog& zobrazeny, double) { nVelkaObrazovka = RadkuObrazovky(zobrazeny); },
                velkeOkno);
        }
        PorovnejVlastniCas(
            QStringLiteral("seznam knih k půjčení zobrazen ve zvětšeném okně"), nBehu,
            [] {
                CDlgVyberKnihy dialog(*Aplikace());
                PripravKnihy(dialog);
                std::pair<double, QString> vysledek;
                Spust(
                    dialog,
                    [&](QDialog& zobrazeny, double fCas) {
                        vysledek = {fCas, Radku(zobrazeny)};
                    },
                    velkeOkno);
                return vysledek;
            },
            [pDb, nVelkaObrazovka] {
                return Podlaha(pDb,
                               "SELECT rowid FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                               "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC",
                               true, szTextyKnih, nVelkaObrazovka);
            });
        // What making, showing and painting the dialog costs whatever it lists.
        PorovnejVlastniCas(
            QStringLiteral("seznam knih s prázdným dotazem zobrazen"), nBehu,
            [] {
                CDlgVyberKnihy dialog(*Aplikace());
                PripravKnihy(dialog);
                dialog.m_strSQL = QStringLiteral("SELECT * FROM KNIHY WHERE 0");
                std::pair<double, QString> vysledek;
                Spust(dialog, [&](QDialog& zobrazeny, double fCas) {
                    vysledek = {fCas, Radku(zobrazeny)};
                });
                return vysledek;
            },
            [pDb, nObrazovka] {
                return Podlaha(pDb, "SELECT rowid FROM KNIHY WHERE 0", true, szTextyKnih,
                               nObrazovka);
            });
        // The list keeps rows of equal keys in the order they had: codes ascending.
        for (const auto& [nSloupec, szRazeni] :
             {std::pair{1, "NAZEV COLLATE CESKY, KOD COLLATE CESKY"},
              std::pair{2, "AUTOR COLLATE CESKY, KOD COLLATE CESKY"},
              std::pair{0, "KOD COLLATE CESKY"}}) {
            PorovnejVlastniCas(
                QStringLiteral("seznam knih seřazen podle %1").arg(QLatin1String(szRazeni)), nBehu,
                [nSloupec = nSloupec] {
                    CDlgVyberKnihy dialog(*Aplikace());
                    PripravKnihy(dialog);
                    std::pair<double, QString> vysledek;
                    Spust(dialog, [&](QDialog& zobrazeny, double) {
                        auto* pSeznam = zobrazeny.findChild<CSeznam*>();
                        QElapsedTimer cas;
                        cas.start();
                        emit pSeznam->horizontalHeader()->sectionClicked(nSloupec);
                        PockejNaVykresleni(pSeznam->viewport());
                        vysledek = {cas.nsecsElapsed() / 1e6,
                                    pSeznam->model()->index(0, nSloupec).data().toString()};
                    });
                    return vysledek;
                },
                [pDb, szRazeni = szRazeni, nObrazovka] {
                    return Podlaha(pDb,
                                   QByteArray("SELECT rowid FROM KNIHY WHERE NOT KNIHY.VYRAZENO "
                                              "AND NOT KNIHY.VYPUJCENO ORDER BY ") +
                                       szRazeni,
                                   false, szTextyKnih, nObrazovka);
                });
        }
        PorovnejVlastniCas(
            QStringLiteral("seznam klientů zobrazen"), nBehu,
            [] {
                CDlgVyberKlienta dialog(*Aplikace());
                std::pair<double, QString> vysledek;
                Spust(dialog, [&](QDialog& zobrazeny, double fCas) {
                    vysledek = {fCas, Radku(zobrazeny)};
                });
                return vysledek;
            },
            [pDb, nObrazovka] {
                return Podlaha(pDb,
                               "SELECT rowid FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY "
                               "LIDE.PRIJMENI DESC",
                               true, "PRIJMENI, JMENO, KOD, ID_LIDE_LIDE FROM LIDE", nObrazovka);
            });
        Aplikace()->m_pDB = nullptr;
    } catch (const CDatabazovaChyba& chyba) {
        QTextStream(stdout) << "Chyba: " << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
