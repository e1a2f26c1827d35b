#pragma once

#include "sluzby/SluzbaTisku.h"

#include <functional>
#include <memory>

// The program's print service: it owns the printer and runs the print route for the document
// a command hands it. The document printed last stays with it, together with what prepares it
// again, for the standard print command.
class CTiskovaSluzba : public CSluzbaTisku {
public:
    CTiskovaSluzba();
    ~CTiskovaSluzba();

    // Made on first use: looking up the printers takes a moment and many runs never print.
    QPrinter& Tiskarna() override;
    void Tiskni(std::shared_ptr<CTiskovyDokument> pDokument, bool bNahled,
                QWidget* pRodic) override;
    bool TiskniNa(std::shared_ptr<CTiskovyDokument> pDokument, QPrinter& tiskarna) override;
    void TiskniPosledni(QWidget* pRodic) override;
    void Zapomen(const CTiskovyDokument* pDokument) override;

    // The document the standard print command prints; nullptr before the first.
    const CTiskovyDokument* Posledni() const { return m_pPosledni.get(); }

private:
    void Zapamatuj(const std::shared_ptr<CTiskovyDokument>& pDokument);

    std::unique_ptr<QPrinter> m_pTiskarna;
    std::shared_ptr<CTiskovyDokument> m_pPosledni;
    std::function<void()> m_fnPriprava;
};
