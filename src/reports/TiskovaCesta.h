#pragma once

class CTiskovyDokument;
class QPrinter;
class QWidget;

// The print and preview route the three views share. The print mode of the application
// object picks the document: 1 the loan protocol, 2 the return protocol, 3 the overdue
// notices, 0 the report of the view that has one (the others print nothing in mode 0).
class CTiskovaCesta {
public:
    explicit CTiskovaCesta(QWidget* pPohled, CTiskovyDokument* pSestava = nullptr);

    // The print command: the print dialog (all pages, no selection or page range), then the
    // pages. Cancelling the dialog prints nothing.
    void Tiskni();
    // The preview command: the preview window, which draws the same pages as they come into
    // view; its print button closes it and prints the same document as Tiskni does.
    void Nahled();
    // The pages on a printer the caller has set up, without a dialog. False when nothing was
    // printed (no document in this mode, or its data could not be loaded).
    bool TiskniNa(QPrinter& tiskarna);

    // The standard print command (Ctrl+P): prints the document last prepared by any view,
    // with the print mode and the preparation it had then.
    static void TiskniPosledni(QWidget* pRodic);

private:
    CTiskovyDokument* Dokument() const;

    QWidget* m_pPohled;
    CTiskovyDokument* m_pSestava;
};
