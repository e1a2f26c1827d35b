#include "reports/TiskovaCesta.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "reports/NahledTisku.h"
#include "reports/PlatnoTiskarny.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/TiskUpominek.h"
#include "reports/TiskovyDokument.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>

namespace {

// The document the last print or preview command prepared, for the standard print command.
struct SPosledniDokument {
    int nRezim = 0;
    CTiskovyDokument* pDokument = nullptr;
    std::function<void()> fnPriprava;
};

SPosledniDokument& Posledni() {
    static SPosledniDokument posledni;
    return posledni;
}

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

// Printing a protocol to a PDF file proposes a name after it in the working folder's Export/,
// not print.pdf in the home folder; the report keeps the dialog's own proposal.
QString NavrhSouboru() {
    CTesmar2App* pAplikace = Aplikace();
    const char* szDruh = nullptr;
    qint32 nCislo = -1;
    if (pAplikace->m_nRezimTisku == 1) {
        szDruh = "vypujcka";
        nCislo = pAplikace->TiskProtokoluVypujcky().Cislo();
    } else if (pAplikace->m_nRezimTisku == 2) {
        szDruh = "vraceni";
        nCislo = pAplikace->TiskProtokoluVraceni().Cislo();
    } else if (pAplikace->m_nRezimTisku == 3) {
        return QDir::current().absoluteFilePath(
            QStringLiteral("Export/upominky-%1.pdf")
                .arg(CisloNaDatum(pAplikace->TiskUpominek().Den()).toString(Qt::ISODate)));
    } else {
        return QString();
    }
    return QDir::current().absoluteFilePath(
        QStringLiteral("Export/%1-%2.pdf").arg(QLatin1String(szDruh)).arg(nCislo));
}

// A name the operator chose elsewhere stays; an earlier proposal gives way to this one.
void NavrhniSoubor(QPrintDialog& dialog, const QPrinter& tiskarna) {
    const QString strNavrh = NavrhSouboru();
    const QString strDrivejsi = tiskarna.outputFileName();
    auto* pSoubor = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (strNavrh.isEmpty() || pSoubor == nullptr ||
        (!strDrivejsi.isEmpty() &&
         QFileInfo(strDrivejsi).absolutePath() != QFileInfo(strNavrh).absolutePath())) {
        return;
    }
    pSoubor->setText(strNavrh);
}

// The program's printer, at the resolution the layouts are drawn for: they count in device
// units of a laser printer, and at 600 dpi their five-unit frames and rules print as firm
// 0.2 mm lines (at 1200 dpi they fade to hairlines).
QPrinter& Tiskarna() {
    QPrinter& tiskarna = Aplikace()->Tiskarna();
    if (tiskarna.resolution() != 600) {
        tiskarna.setResolution(600);
    }
    return tiskarna;
}

} // namespace

CTiskovaCesta::CTiskovaCesta(QWidget* pPohled, CTiskovyDokument* pSestava)
    : m_pPohled(pPohled)
    , m_pSestava(pSestava) {}

CTiskovyDokument* CTiskovaCesta::Dokument() const {
    switch (Aplikace()->m_nRezimTisku) {
    case 0:
        return m_pSestava;
    case 1:
        return &Aplikace()->TiskProtokoluVypujcky();
    case 2:
        return &Aplikace()->TiskProtokoluVraceni();
    case 3:
        return &Aplikace()->TiskUpominek();
    default:
        return nullptr;
    }
}

void CTiskovaCesta::Tiskni() {
    CTiskovyDokument* pDokument = Dokument();
    if (pDokument == nullptr) {
        return;
    }
    Posledni() = {Aplikace()->m_nRezimTisku, pDokument, pDokument->Priprava()};

    QPrinter& tiskarna = Tiskarna();
    QPrintDialog dialog(&tiskarna, m_pPohled);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    new CBezRozsahuStran(dialog);
    NavrhniSoubor(dialog, tiskarna);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (!tiskarna.outputFileName().isEmpty()) {
        QDir().mkpath(QFileInfo(tiskarna.outputFileName()).absolutePath());
    }
    tiskarna.setPrintRange(QPrinter::AllPages);
    Beh(*pDokument, tiskarna);
}

void CTiskovaCesta::Nahled() {
    CTiskovyDokument* pDokument = Dokument();
    if (pDokument == nullptr) {
        return;
    }
    const std::function<void()> fnPriprava = pDokument->Priprava();
    Posledni() = {Aplikace()->m_nRezimTisku, pDokument, fnPriprava};

    bool bTisknout = false;
    {
        CNahledTisku nahled(Tiskarna(), *pDokument, fnPriprava, m_pPohled);
        // A document that cannot be loaded opens no window: its message has been shown.
        if (!nahled.Zacni()) {
            return;
        }
        nahled.exec();
        bTisknout = nahled.TiskPozadovan();
    }
    // The window has ended its run (which forgets the document's preparation) before the
    // print command prepares it again.
    if (bTisknout) {
        TiskniPosledni(m_pPohled);
    }
}

bool CTiskovaCesta::TiskniNa(QPrinter& tiskarna) {
    CTiskovyDokument* pDokument = Dokument();
    if (pDokument == nullptr) {
        return false;
    }
    Posledni() = {Aplikace()->m_nRezimTisku, pDokument, pDokument->Priprava()};
    return Beh(*pDokument, tiskarna);
}

void CTiskovaCesta::TiskniPosledni(QWidget* pRodic) {
    const SPosledniDokument posledni = Posledni();
    if (posledni.pDokument == nullptr) {
        return;
    }
    Aplikace()->m_nRezimTisku = posledni.nRezim;
    posledni.fnPriprava();
    CTiskovaCesta(pRodic, posledni.nRezim == 0 ? posledni.pDokument : nullptr).Tiskni();
}
