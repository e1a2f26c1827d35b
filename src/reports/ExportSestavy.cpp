/*
 * Writes a report as an HTML page and runs the command that asks where to put it. The page is
 * built from top to bottom through one CHtmlTabulka, and the result of its Zavri decides whether
 * the export succeeded.
 */
#include "reports/ExportSestavy.h"

#include "backup/CestyZalohy.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "reports/CilExportu.h"
#include "reports/HtmlTabulka.h"
#include "reports/ModelSestavy.h"

bool ZapisSestavuHtml(const QString& strCesta, const QString& strNadpis, const CModelSestavy& model,
                      const QString& strSouhrn) {
    CHtmlTabulka html;
    if (!html.Otevri(strCesta)) {
        return false;
    }
    html.ZapisRadek(QStringLiteral("<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; "
                                   "charset=windows-1250\">\n"));
    html.ZapisRadek(QStringLiteral("<H2 ALIGN=\"CENTER\"><U>%1</U></H2>\n")
                        .arg(CHtmlTabulka::Escapuj(strNadpis)));
    html.ZapisRadek(QStringLiteral("<BR>\n"));
    html.ZacniTabulku();
    // The cell format holds until it is set again, so it is set once for the header row and once
    // more for the data rows.
    html.NastavFormatBunky(QStringLiteral("BGCOLOR=\"BLUE\" ALIGN=\"LEFT\""),
                           QStringLiteral("<FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B>"),
                           QStringLiteral("</B></FONT>"));
    html.ZapisRadekTabulky(CModelSestavy::NadpisySloupcu());
    html.NastavFormatBunky(QStringLiteral("ALIGN=\"LEFT\""), QString(), QString());
    for (int nRadek = 0; nRadek < model.rowCount(); ++nRadek) {
        // A failed write ends the loop early. The results of the other writes are not checked,
        // since Zavri reports a failure at the end.
        if (!html.ZapisRadekTabulky(model.Bunky(nRadek))) {
            break;
        }
    }
    html.UkonciTabulku();
    html.ZapisRadek(QStringLiteral("<BR>\n"));
    html.ZapisRadek(QStringLiteral("<CENTER>%1</CENTER>\n").arg(CHtmlTabulka::Escapuj(strSouhrn)));
    html.ZapisRadek(QStringLiteral("<BR>\n"));
    return html.Zavri();
}

void ExportujSestavuHtml(QWidget* pRodic, const QString& strNadpis, const CModelSestavy& model,
                         const QString& strSouhrn) {
    const QString strCesta =
        VyberCilExportu(pRodic, QStringLiteral("sestava.html"),
                        QStringLiteral("WWW stránky v HTML (*.html)"), QStringLiteral("html"));
    if (strCesta.isEmpty()) {
        return;
    }
    bool bZapsano = false;
    // A protected file is not opened at all, and bZapsano stays false, so it leads to the same
    // message as a failed write.
    if (!JeChranenySoubor(strCesta)) {
        // The cursor object lives only in this block and is gone before the message appears.
        const CCekaciKurzor kurzor;
        bZapsano = ZapisSestavuHtml(strCesta, strNadpis, model, strSouhrn);
    }
    if (!bZapsano) {
        CZprava(120).Zobraz();
    }
}
