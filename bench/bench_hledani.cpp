// Times the field "Hledat" of the book lookup dialog on a large library: each keystroke's
// narrowing of the dialog's list (the model filled by the dialog's query, then narrowed as the
// dialog narrows it) beside the engine running its own LIKE query for the same rows, on the
// same connection with the same bound values. Ratios of medians over several runs.
//
// Run: build/bench/bench/bench_hledani [--slozka DIR | --knih N] [--behu R]  (DIR made by
// `tesmar-db demo DIR --books 200000`), under QT_QPA_PLATFORM=offscreen.

#include "Mereni.h"

#include "data/Databaze.h"
#include "data/VzorLike.h"
#include "desk/ModelDotazu.h"

#include <QApplication>
#include <QTextStream>
#include <sqlite3.h>

namespace {

const QString strDotaz =
    QStringLiteral("SELECT * FROM KNIHY WHERE NOT VYRAZENO AND NOT VYPUJCENO ORDER BY KOD DESC");
const QStringList hledaneSloupce = {QStringLiteral("KOD"), QStringLiteral("NAZEV"),
                                    QStringLiteral("AUTOR")};

// The engine alone: the rows of the dialog's query that contain the text, in its order.
QString Stroj(sqlite3* pDb, const QString& strText) {
    const QByteArray sql =
        QStringLiteral("SELECT rowid FROM KNIHY WHERE NOT VYRAZENO AND NOT VYPUJCENO AND "
                       "(KOD LIKE ?1 %1 OR NAZEV LIKE ?1 %1 OR AUTOR LIKE ?1 %1) "
                       "ORDER BY KOD DESC")
            .arg(QLatin1String(szEscapeLike))
            .toUtf8();
    sqlite3_stmt* pDotaz = nullptr;
    sqlite3_prepare_v2(pDb, sql.constData(), -1, &pDotaz, nullptr);
    const QString strVzor = VzorLike(QLatin1Char('*') + strText + QLatin1Char('*'));
    sqlite3_bind_text16(pDotaz, 1, strVzor.utf16(), static_cast<int>(strVzor.size() * 2),
                        SQLITE_TRANSIENT);
    int nRadku = 0;
    while (sqlite3_step(pDotaz) == SQLITE_ROW) {
        sqlite3_column_int64(pDotaz, 0);
        ++nRadku;
    }
    sqlite3_finalize(pDotaz);
    return QStringLiteral("%1 řádků").arg(nRadku);
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    CKnihovnaMereni knihovna(argc, argv);
    QTextStream(stdout) << knihovna.Popis() << '\n';
    CModelDotazu model;
    model.NastavSloupce(QStringLiteral("KNIHY"),
                        {{QStringLiteral("Kód"), QStringLiteral("KOD")},
                         {QStringLiteral("Název"), QStringLiteral("NAZEV")},
                         {QStringLiteral("Autor"), QStringLiteral("AUTOR")}},
                        QStringLiteral("ID_KNIHY_KNIHY"));
    model.Napln(&knihovna.Db(), strDotaz, {}, true);
    QTextStream(stdout) << "v seznamu " << model.rowCount() << " knih\n";
    for (const QString& strText : {QStringLiteral("k"), QStringLiteral("kr"), QStringLiteral("krá"),
                                   QStringLiteral("král"), QStringLiteral("%")}) {
        Porovnej(
            QStringLiteral("Hledat \"%1\"").arg(strText), knihovna.Behu(),
            [&] {
                model.Zuz(hledaneSloupce, strText);
                return QStringLiteral("%1 řádků").arg(model.rowCount());
            },
            [&] { return Stroj(knihovna.Handle(), strText); });
    }
    return 0;
}
