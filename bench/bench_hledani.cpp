// Times the field "Hledat" of the book lookup dialog on a large library: a keystroke's
// narrowing of the dialog's list, from the key until the narrowed list is on the screen, in
// the query's order and after a sort by title, beside the floor of the same work on the same
// connection: the engine finds the same rows with the same bound values, in the order the
// list shows them, and reads the texts of one screen of them. Ratios of medians over several
// runs.
//
// Run: xvfb-run -s "-screen 0 1280x1024x24" build/bench/bench/bench_hledani [--slozka DIR |
// --knih N] [--behu R]  (DIR made by `tesmar-db demo DIR --books 200000`).

#include "Mereni.h"
#include "Obrazovka.h"

#include "app/Tesmar2App.h"
#include "controls/Seznam.h"
#include "data/DatabazovaChyba.h"
#include "data/VzorLike.h"
#include "desk/DlgVyberKnihy.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextStream>
#include <sqlite3.h>

namespace {

const QStringList texty = {QStringLiteral("k"), QStringLiteral("kr"), QStringLiteral("krá"),
                           QStringLiteral("král"), QStringLiteral("%")};

// The rows of the dialog's query that contain the text where the dialog looks for it (code,
// title, author), in the order szPoradi: the dialog shows its descending query by ascending
// codes, and a sort keeps rows of equal titles in that order. (Asked for descending codes,
// the engine walks the index backwards at some 1.3 times the cost, which flattered the
// dialog.)
QString Podlaha(sqlite3* pDb, const QString& strText, const char* szPoradi, int nObrazovka) {
    const QByteArray sql =
        QStringLiteral("SELECT rowid FROM KNIHY WHERE NOT VYRAZENO AND NOT VYPUJCENO AND "
                       "(KOD LIKE ?1 %1 OR NAZEV LIKE ?1 %1 OR AUTOR LIKE ?1 %1) ORDER BY %2")
            .arg(QLatin1String(szEscapeLike), QLatin1String(szPoradi))
            .toUtf8();
    const QString strVzor = VzorLike(QLatin1Char('*') + strText + QLatin1Char('*'));
    return QStringLiteral("%1 řádků")
        .arg(CtiPodlahuSeznamu(
            pDb, sql.constData(),
            [&](sqlite3_stmt* pPrikaz) {
                sqlite3_bind_text16(pPrikaz, 1, strVzor.utf16(), int(strVzor.size() * 2),
                                    SQLITE_TRANSIENT);
            },
            false, "KOD, NAZEV, AUTOR, ID_KNIHY_KNIHY FROM KNIHY", nObrazovka));
}

// The operator types the text's last character into "Hledat" (the rest is there already):
// the time from the key until the list is on the screen.
std::pair<double, QString> Napis(CDlgVyberKnihy& dialog, const QString& strText) {
    auto* pHledat = dialog.findChild<QLineEdit*>(QStringLiteral("hledat"));
    auto* pSeznam = dialog.findChild<CSeznam*>();
    pHledat->setText(strText.chopped(1));
    QCoreApplication::processEvents();
    QElapsedTimer cas;
    cas.start();
    QKeyEvent klavesa(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, strText.right(1));
    QCoreApplication::sendEvent(pHledat, &klavesa);
    PockejNaVykresleni(pSeznam->viewport());
    return {cas.nsecsElapsed() / 1e6, QStringLiteral("%1 řádků").arg(pSeznam->PocetRadku())};
}

// Runs fnMereni while the book list of the dialog's query is on the screen, sorted by the
// column nSloupec (none for -1).
void SeSeznamem(int nSloupec, const std::function<void(CDlgVyberKnihy&)>& fnMereni) {
    CDlgVyberKnihy dialog(*Aplikace());
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu knih, které je možné vypůjčit.");
    dialog.m_strSQL = QStringLiteral(
        "SELECT * FROM KNIHY WHERE NOT VYRAZENO AND NOT VYPUJCENO ORDER BY KOD DESC");
    PoVykresleni(dialog.findChild<CSeznam*>()->viewport(), [&] {
        auto* pSeznam = dialog.findChild<CSeznam*>();
        if (nSloupec >= 0) {
            emit pSeznam->horizontalHeader()->sectionClicked(nSloupec);
            PockejNaVykresleni(pSeznam->viewport());
        }
        fnMereni(dialog);
        dialog.reject();
    });
    dialog.exec();
}

} // namespace

int main(int argc, char** argv) {
    CTesmar2App aplikace(argc, argv);
    try {
        CKnihovnaMereni knihovna(argc, argv);
        Aplikace()->m_pDB = &knihovna.Db();
        sqlite3* pDb = knihovna.Handle();
        int nObrazovka = 0;
        SeSeznamem(-1, [&](CDlgVyberKnihy& dialog) {
            const CSeznam* pSeznam = dialog.findChild<CSeznam*>();
            nObrazovka =
                pSeznam->viewport()->height() / pSeznam->verticalHeader()->defaultSectionSize() + 1;
            QTextStream(stdout) << "v seznamu " << pSeznam->PocetRadku() << " knih, na obrazovce "
                                << nObrazovka << " řádků\n";
        });
        for (const auto& [nSloupec, szPoradi] :
             {std::pair{-1, "KOD"}, std::pair{1, "NAZEV COLLATE CESKY, KOD COLLATE CESKY"}}) {
            SeSeznamem(nSloupec, [&, szPoradi = szPoradi](CDlgVyberKnihy& dialog) {
                for (const QString& strText : texty) {
                    PorovnejVlastniCas(
                        QStringLiteral("Hledat \"%1\", pořadí %2")
                            .arg(strText, QLatin1String(szPoradi)),
                        knihovna.Behu(), [&] { return Napis(dialog, strText); },
                        [&] { return Podlaha(pDb, strText, szPoradi, nObrazovka); });
                }
            });
        }
        Aplikace()->m_pDB = nullptr;
    } catch (const CDatabazovaChyba& chyba) {
        QTextStream(stdout) << "Chyba: " << chyba.Popis() << '\n';
        return 1;
    }
    return 0;
}
