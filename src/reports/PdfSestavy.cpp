/*
 * Exports a report to a PDF file the user picks and offers to open it. TiskniDoPdf prints into a
 * temporary file and renames it over the target only when it is complete, so a failed export
 * leaves an existing file's contents as they were.
 */
#include "reports/PdfSestavy.h"

#include "backup/CestyZalohy.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "reports/CilExportu.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <QUrl>
#include <filesystem>
#include <system_error>

namespace {

// The PDF writer does not report a write that fell short: a file cut off by a full disk
// lacks the end-of-file marker its last write puts there.
bool JeCelyPdf(const QString& strCesta) {
    QFile soubor(strCesta);
    if (!soubor.open(QIODevice::ReadOnly) || soubor.size() < 16) {
        return false;
    }
    // The marker and its line end take at most seven bytes, so the last 16 are enough to find it.
    soubor.seek(soubor.size() - 16);
    return soubor.read(16).contains("%%EOF");
}

} // namespace

bool TiskniDoPdf(const QString& strCesta, const QPrinter& vzor,
                 const std::function<bool(QPrinter&)>& fnTisk) {
    const QFileInfo cil(strCesta);
    // The temporary file lies in the target's own directory because a rename cannot cross file
    // systems.
    QTemporaryFile docasny(
        cil.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(cil.fileName())));
    if (!docasny.open()) {
        return false;
    }
    // Closing keeps the file on disk; the printer then writes to it by name.
    docasny.close();
    const QString strDocasny = docasny.fileName();

    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setPageLayout(vzor.pageLayout());
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setResolution(600);
    tiskarna.setOutputFileName(strDocasny);
    if (!fnTisk(tiskarna) || !JeCelyPdf(strDocasny)) {
        return false;
    }
    // The file keeps the rights of the one it replaces, or those a new file gets.
    QFile::setPermissions(strDocasny, cil.exists() ? QFile::permissions(strCesta)
                                                   : QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ReadGroup | QFile::ReadOther);
    std::error_code chyba;
    // Unlike QFile::rename, this replaces a target that already exists.
    std::filesystem::rename(QFileInfo(strDocasny).filesystemAbsoluteFilePath(),
                            cil.filesystemAbsoluteFilePath(), chyba);
    if (chyba) {
        return false;
    }
    // Until here each failing return lets docasny delete its file; after the rename there is
    // nothing left to remove.
    docasny.setAutoRemove(false);
    return true;
}

void ExportujSestavuPdf(QWidget* pRodic, const QPrinter& vzor, int nDruhSestavy,
                        const std::function<bool(QPrinter&)>& fnTisk) {
    const QString strCesta =
        VyberCilExportu(pRodic, NavrhJmenaExportu(nDruhSestavy, QStringLiteral("pdf")),
                        QStringLiteral("Dokumenty PDF (*.pdf)"), QStringLiteral("pdf"));
    if (strCesta.isEmpty()) {
        return;
    }
    bool bZapsano = false;
    // A protected target is not written and ends in the same message as a failed export. The wait
    // cursor goes with this block, before a message appears.
    if (!JeChranenySoubor(strCesta)) {
        const CCekaciKurzor kurzor;
        bZapsano = TiskniDoPdf(strCesta, vzor, fnTisk);
    }
    if (!bZapsano) {
        CZprava(226).Zobraz();
        return;
    }
    if (ZRMessageBox(QString(), TextZpravy(ETextZpravy::OtazkaOtevritPdf), ZPRAVA_OTAZKA,
                     TLACITKA_ANO_NE) == IDANO) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(strCesta).absoluteFilePath()));
    }
}
