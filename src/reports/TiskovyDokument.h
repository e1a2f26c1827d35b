#pragma once

#include <QString>
#include <functional>

class CPlatno;

// A document the print route prints: the report (print mode 0) or a protocol (1, 2). The route
// calls ZacniTisk, then PripravStranku and KresliStranku for each page, any page any number of
// times in a preview, then UkonciTisk.
class CTiskovyDokument {
public:
    virtual ~CTiskovyDokument() = default;

    // Sets the document up on the canvas and loads its data; false when it cannot be printed
    // (the reason has been shown).
    virtual bool ZacniTisk(CPlatno& platno) = 0;
    virtual int PocetStran() const = 0;
    // nStrana from 1.
    virtual void PripravStranku(int nStrana) = 0;
    virtual void KresliStranku() = 0;
    // Forgets what was loaded, and what the command prepared.
    virtual void UkonciTisk() = 0;

    // What the command prepared before the run (a protocol's number, a report's column
    // widths), as a call that prepares it again: the end of a run forgets it, and a later
    // print of the same document needs it back.
    virtual std::function<void()> Priprava() = 0;

    // The file name a print of the document to a file proposes (without a folder): its own,
    // so that no other document's file is offered for overwriting.
    virtual QString JmenoSouboru() const = 0;
};
