#include "reports/TiskovaCesta.h"

#include "backup/CestyZalohy.h"
#include "common/Zpravy.h"
#include "reports/CilExportu.h"
#include "reports/PlatnoTiskarny.h"
#include "reports/TiskovyDokument.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>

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

// The preview window's own print button would print through a print dialog of its own, with
// choices the runs do not honour; it gives way to the program's print command.
void PresmerujTiskNahledu(QPrintPreviewDialog& nahled, const std::function<void()>& fnTisk) {
    const QString strTisk = QCoreApplication::translate("QPrintPreviewDialog", "Print");
    const QList<QAction*> akce = nahled.findChildren<QAction*>();
    for (QAction* pAkce : akce) {
        if (pAkce->text() == strTisk) {
            QObject::disconnect(pAkce, &QAction::triggered, &nahled, nullptr);
            QObject::connect(pAkce, &QAction::triggered, &nahled, fnTisk);
        }
    }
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

    QPrinter& tiskarna = Tiskarna();
    // A document that cannot be loaded opens no window: its message has been shown.
    {
        CPlatnoTiskarny mereni(&tiskarna);
        const bool bNacteno = pDokument->ZacniTisk(mereni);
        pDokument->UkonciTisk();
        if (!bNacteno) {
            return false;
        }
    }

    QPrintPreviewDialog nahled(&tiskarna, m_pRodic);
    // The preview takes the whole screen, as a page needs it; without a window manager to
    // maximise it, its size does.
    if (const QScreen* pObrazovka = nahled.screen()) {
        nahled.resize(pObrazovka->availableGeometry().size());
    }
    nahled.setWindowState(nahled.windowState() | Qt::WindowMaximized);
    // Every repaint of the preview is a run of its own, so each one prepares the document
    // again after the previous run's end has reset it.
    QObject::connect(&nahled, &QPrintPreviewDialog::paintRequested, &nahled,
                     [pDokument, fnPriprava](QPrinter* pTiskarna) {
                         fnPriprava();
                         Beh(*pDokument, *pTiskarna);
                     });
    bool bTisknout = false;
    PresmerujTiskNahledu(nahled, [&nahled, &bTisknout] {
        bTisknout = true;
        nahled.accept();
    });
    nahled.exec();
    return bTisknout;
}

bool CTiskovaCesta::TiskniNa(CTiskovyDokument& dokument, QPrinter& tiskarna) {
    return Beh(dokument, tiskarna);
}
