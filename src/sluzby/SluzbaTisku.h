#pragma once

#include <memory>

class CTiskovyDokument;
class QPrinter;
class QWidget;

// The print service of the run: the one printer and the print and preview route, for the
// document it is given. It keeps the document it printed last for the standard print command.
class CSluzbaTisku {
public:
    // The one printer of the run: print setup changes it, every printout prints on it, so the
    // printer and paper chosen once stay chosen.
    virtual QPrinter& Tiskarna() = 0;
    // The print command: the print dialog (all pages, no selection or page range), then the
    // pages; cancelling the dialog prints nothing. The preview command (bNahled): the preview
    // window, which draws the same pages; its print button closes it and prints the document
    // as the print command does.
    virtual void Tiskni(std::shared_ptr<CTiskovyDokument> pDokument, bool bNahled,
                        QWidget* pRodic) = 0;
    // The pages on a printer the caller has set up, without a dialog. False when nothing was
    // printed (its data could not be loaded).
    virtual bool TiskniNa(std::shared_ptr<CTiskovyDokument> pDokument, QPrinter& tiskarna) = 0;
    // The standard print command (Ctrl+P): the document printed, previewed or exported last,
    // with the preparation it had then; nothing before the first.
    virtual void TiskniPosledni(QWidget* pRodic) = 0;
    // A document that goes away with its owner is not printed again.
    virtual void Zapomen(const CTiskovyDokument* pDokument) = 0;

protected:
    ~CSluzbaTisku() = default;
};
