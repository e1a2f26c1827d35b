#include "reports/ExportSestavy.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/SouborovyDialog.h"
#include "data/Databaze.h"
#include "reports/HtmlTabulka.h"
#include "reports/ModelSestavy.h"

#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <system_error>

namespace {

// The same file as the open database, also through a symbolic or a hard link: writing the
// page there would destroy the data.
bool JeDatabaze(const QString& strCesta) {
    const CDatabaze* pDb = Aplikace() != nullptr ? Aplikace()->m_pDB : nullptr;
    if (pDb == nullptr || pDb->Cesta().isEmpty()) {
        return false;
    }
    std::error_code chyba;
    return std::filesystem::equivalent(QFileInfo(strCesta).filesystemAbsoluteFilePath(),
                                       QFileInfo(pDb->Cesta()).filesystemAbsoluteFilePath(),
                                       chyba) &&
           !chyba;
}

} // namespace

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
    html.NastavFormatBunky(QStringLiteral("BGCOLOR=\"BLUE\" ALIGN=\"LEFT\""),
                           QStringLiteral("<FONT FACE=\"Arial\" COLOR=\"YELLOW\"><B>"),
                           QStringLiteral("</B></FONT>"));
    html.ZapisRadekTabulky(CModelSestavy::NadpisySloupcu());
    html.NastavFormatBunky(QStringLiteral("ALIGN=\"LEFT\""), QString(), QString());
    for (int nRadek = 0; nRadek < model.rowCount(); ++nRadek) {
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
    const QDir slozka(QDir::current().filePath(QStringLiteral("Export")));
    QDir::current().mkdir(QStringLiteral("Export"));
    QString strCesta = SouborUlozitJako(pRodic, QStringLiteral("Zadejte jméno výstupního souboru"),
                                        slozka.filePath(QStringLiteral("sestava.html")),
                                        QStringLiteral("WWW stránky v HTML (*.html)"));
    if (strCesta.isEmpty()) {
        return;
    }
    if (QFileInfo(strCesta).suffix().isEmpty()) {
        strCesta += QStringLiteral(".html");
    }
    bool bZapsano = false;
    if (!JeDatabaze(strCesta)) {
        const CCekaciKurzor kurzor;
        bZapsano = ZapisSestavuHtml(strCesta, strNadpis, model, strSouhrn);
    }
    if (!bZapsano) {
        CZprava(120).Zobraz();
    }
}
