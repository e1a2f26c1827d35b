#pragma once

class CTiskovyDokument;
class QPrinter;
class QWidget;

// The print and preview route of one document on the program's printer, from the window
// pRodic. The print service runs it for the document a command gives it.
class CTiskovaCesta {
public:
    CTiskovaCesta(QWidget* pRodic, QPrinter& tiskarna, CTiskovyDokument& dokument);

    // The print command: the print dialog (all pages, no selection or page range), then the
    // pages. Cancelling the dialog prints nothing.
    void Tiskni();
    // The preview command: the preview window, which draws the same pages as they come into
    // view. True when its print button closed it: the document is to be printed as Tiskni
    // prints it.
    bool Nahled();
    // The pages of a document on a printer the caller has set up, without a dialog. False when
    // nothing was printed (its data could not be loaded).
    static bool TiskniNa(CTiskovyDokument& dokument, QPrinter& tiskarna);

private:
    // The program's printer at the resolution the layouts are drawn for.
    QPrinter& Tiskarna();

    QWidget* m_pRodic;
    QPrinter& m_tiskarna;
    CTiskovyDokument& m_dokument;
};
