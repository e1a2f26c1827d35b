/*
 * Turns the report list into CSV text and saves it where the user chooses. ExportujSestavuCsv()
 * gets the path and guards the database file, ZapisSestavuCsv() walks the model row by row, and
 * CsvRadek() encodes each record, the headings included. The bytes pass through the buffer of
 * CZapisExportu, whose Zavri() decides whether the export succeeded.
 */
#include "reports/CsvSestavy.h"

#include "backup/CestyZalohy.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "reports/CilExportu.h"
#include "reports/ModelSestavy.h"

#include <algorithm>

namespace {

bool PotrebujeUvozovky(const QString& strPole) {
    return std::any_of(strPole.cbegin(), strPole.cend(), [](QChar znak) {
        return znak == u';' || znak == u'"' || znak == u'\r' || znak == u'\n';
    });
}

// A Czech spreadsheet reads "12.50" as a text or a date; the list's own text keeps its
// digits, only the separator changes.
QString Bunka(const CModelSestavy& model, int nRadek, int nSloupec) {
    QString strText = model.Text(nRadek, nSloupec);
    if (nSloupec == CModelSestavy::CENA) {
        strText.replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return strText;
}

} // namespace

// The fields a;b and 5" and c give "a;b";"5""";c and the line end. A comma needs no quotes, so a
// price such as 12,50 is written bare. An empty list gives just the line end.
QByteArray CsvRadek(const QStringList& pole) {
    QString strRadek;
    for (qsizetype i = 0; i < pole.size(); ++i) {
        if (i > 0) {
            strRadek += QLatin1Char(';');
        }
        const QString& strPole = pole.at(i);
        if (PotrebujeUvozovky(strPole)) {
            strRadek += QLatin1Char('"');
            // Works on a copy, because replace() changes the string it is called on and the
            // caller's list is const.
            strRadek += QString(strPole).replace(QLatin1Char('"'), QLatin1String("\"\""));
            strRadek += QLatin1Char('"');
        } else {
            strRadek += strPole;
        }
    }
    strRadek += QLatin1String("\r\n");
    return strRadek.toUtf8();
}

bool ZapisSestavuCsv(const QString& strCesta, const CModelSestavy& model,
                     const QList<int>& poradiSloupcu) {
    CZapisExportu soubor;
    if (!soubor.Otevri(strCesta)) {
        return false;
    }
    soubor.Buffer() += QByteArray("\xEF\xBB\xBF");
    QStringList nadpisy;
    for (const int nSloupec : poradiSloupcu) {
        nadpisy.append(CModelSestavy::NadpisySloupcu().value(nSloupec));
    }
    soubor.Buffer() += CsvRadek(nadpisy);
    QStringList pole;
    // Zapsano() runs before each record and ends the loop at the first failed write. What the last
    // records leave in the buffer is written by Zavri(), which also reports a loop cut short.
    for (int nRadek = 0; nRadek < model.rowCount() && soubor.Zapsano(); ++nRadek) {
        pole.clear();
        for (const int nSloupec : poradiSloupcu) {
            pole.append(Bunka(model, nRadek, nSloupec));
        }
        soubor.Buffer() += CsvRadek(pole);
    }
    return soubor.Zavri();
}

void ExportujSestavuCsv(QWidget* pRodic, int nDruhSestavy, const CModelSestavy& model,
                        const QList<int>& poradiSloupcu) {
    const QString strCesta =
        VyberCilExportu(pRodic, NavrhJmenaExportu(nDruhSestavy, QStringLiteral("csv")),
                        QStringLiteral("Text oddělený středníky (*.csv)"), QStringLiteral("csv"));
    if (strCesta.isEmpty()) {
        return;
    }
    bool bZapsano = false;
    // The check has to precede the opening of the file. A protected file leaves bZapsano false and
    // so ends in the same message as a failed write.
    if (!JeChranenySoubor(strCesta)) {
        const CCekaciKurzor kurzor;
        bZapsano = ZapisSestavuCsv(strCesta, model, poradiSloupcu);
    }
    if (!bZapsano) {
        CZprava(225).Zobraz();
    }
}
