#include "reports/TiskovaCesta.h"

#include "backup/CestyZalohy.h"
#include "common/Datum.h"
#include "common/Zpravy.h"
#include "reports/CilExportu.h"
#include "reports/NahledTisku.h"
#include "reports/PlatnoTiskarny.h"
#include "reports/TiskovyDokument.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// One run: begin, every page, end. The end comes whatever happens, as the document expects.
bool Beh(CTiskovyDokument& dokument, QPrinter& tiskarna) {
    CPlatnoTiskarny platno(&tiskarna);
    if (!dokument.ZacniTisk(platno)) {
        dokument.UkonciTisk();
        return false;
    }
    for (int nStrana = 1; nStrana <= dokument.PocetStran(); ++nStrana) {
        if (nStrana > 1) {
            platno.DalsiStranka();
        }
        dokument.PripravStranku(nStrana);
        dokument.KresliStranku();
    }
    platno.Ukonci();
    dokument.UkonciTisk();
    return true;
}

// Qt 6.4's own dialog leaves "Pages from ... to", "Current Page" and "Selection" enabled
// although their options are off, and the runs print every page whatever is chosen: the
// whole range group goes, also after the dialog updates its widgets when it is shown.
class CBezRozsahuStran : public QObject {
public:
    explicit CBezRozsahuStran(QPrintDialog& dialog)
        : QObject(&dialog) {
        dialog.installEventFilter(this);
        Skryj(dialog);
    }

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override {
        if (pUdalost->type() == QEvent::Show) {
            Skryj(*static_cast<QWidget*>(pObjekt));
        }
        return false;
    }

private:
    static void Skryj(QWidget& dialog) {
        if (auto* pSkupina = dialog.findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
            pSkupina->setEnabled(false);
            pSkupina->hide();
        }
    }
};

// A print into the database or the settings file would destroy them: refused with the PDF
// export's message.
bool OdmitniChraneny(const QString& strSoubor) {
    if (strSoubor.isEmpty() || !JeChranenySoubor(strSoubor)) {
        return false;
    }
    CZprava(226).Zobraz();
    return true;
}

// Refuses a protected file while the dialog is still open, before Qt asks whether to
// overwrite it, and keeps the operator's other choices for another name.
class CTiskovyDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void accept() override {
        const auto* pSoubor = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (pSoubor != nullptr && pSoubor->isEnabled() && OdmitniChraneny(pSoubor->text())) {
            return;
        }
        QPrintDialog::accept();
    }
};

// The folder of the operator's last print to a file; a print to a printer forgets the file
// in the printer, not here.
QString& SlozkaTisku() {
    static QString strSlozka;
    return strSlozka;
}

// A print to a file proposes the document's own name, in the folder of the last print to a
// file (Export/ before the first one), and never a file that is there already: an earlier
// protocol or notice is not offered for overwriting. Qt's dialog refuses a file in a folder
// that is missing, so the working folder's folders are made first.
void NavrhniSoubor(QPrintDialog& dialog, const CTiskovyDokument& dokument) {
    PripravSlozkyPracovni();
    auto* pSoubor = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (pSoubor == nullptr) {
        return;
    }
    const QString& strPosledni = SlozkaTisku();
    const QDir slozka(!strPosledni.isEmpty() && QFileInfo(strPosledni).isDir() ? strPosledni
                                                                               : SlozkaExportu());
    pSoubor->setText(VolneJmenoSouboru(slozka.absoluteFilePath(dokument.JmenoSouboru())));
}

} // namespace

CTiskovaCesta::CTiskovaCesta(QWidget* pRodic, QPrinter& tiskarna, CTiskovyDokument& dokument)
    : m_pRodic(pRodic)
    , m_tiskarna(tiskarna)
    , m_dokument(dokument) {}

// The layouts count in device units of a laser printer, and at 600 dpi their five-unit frames
// and rules print as firm 0.2 mm lines (at 1200 dpi they fade to hairlines).
QPrinter& CTiskovaCesta::Tiskarna() {
    if (m_tiskarna.resolution() != 600) {
        m_tiskarna.setResolution(600);
    }
    return m_tiskarna;
}

void CTiskovaCesta::Tiskni() {
    QPrinter& tiskarna = Tiskarna();
    CTiskovyDialog dialog(&tiskarna, m_pRodic);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    new CBezRozsahuStran(dialog);
    NavrhniSoubor(dialog, m_dokument);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Once more on the printer's file: the dialog's own check knows only Qt's present form.
    const QString strSoubor = tiskarna.outputFileName();
    if (OdmitniChraneny(strSoubor)) {
        return;
    }
    if (!strSoubor.isEmpty()) {
        SlozkaTisku() = QFileInfo(strSoubor).absolutePath();
    }
    tiskarna.setPrintRange(QPrinter::AllPages);
    Beh(m_dokument, tiskarna);
}

bool CTiskovaCesta::Nahled() {
    CTiskovyDokument* pDokument = &m_dokument;
    const std::function<void()> fnPriprava = pDokument->Priprava();
    CNahledTisku nahled(Tiskarna(), *pDokument, fnPriprava, m_pRodic);
    // A document that cannot be loaded opens no window: its message has been shown.
    if (!nahled.Zacni()) {
        return false;
    }
    nahled.exec();
    return nahled.TiskPozadovan();
}

bool CTiskovaCesta::TiskniNa(CTiskovyDokument& dokument, QPrinter& tiskarna) {
    return Beh(dokument, tiskarna);
}
