#pragma once

#include "reports/Platno.h"

#include <QFont>
#include <QPainter>

class QPrinter;

// The canvas of a printer or of the print preview: QPainter over the QPrinter, or over the
// preview's image of a page. Measuring needs no painter, so a run that fails to load its data
// before the first drawing sends nothing to the printer, and a preview never opens a print job.
class CPlatnoTiskarny : public CPlatno {
public:
    explicit CPlatnoTiskarny(QPrinter* pTiskarna);
    ~CPlatnoTiskarny() override;
    CPlatnoTiskarny(const CPlatnoTiskarny&) = delete;
    CPlatnoTiskarny& operator=(const CPlatnoTiskarny&) = delete;

    int Sirka() const override;
    int Vyska() const override;
    SPismo VyberPismo(const SPismo& pismo) override;
    SPero VyberPero(const SPero& pero) override;
    SMetrika Metrika() const override;
    QSize RozmerTextu(const QString& strText) const override;
    void Text(const SObdelnik& obdelnik, const QString& strText, int nZarovnani) override;
    void Cara(int nX1, int nY1, int nX2, int nY2) override;
    void Obdelnik(const SObdelnik& obdelnik) override;

    // Moves on to a new sheet; the first page needs no call.
    void DalsiStranka();
    // Ends the print job (when anything was drawn).
    void Ukonci();
    // What is drawn from now on goes to pMalir, set up in the printer's device units (the
    // preview's image of a page), until the call with nullptr gives the printer back. The
    // metrics stay the printer's.
    void KresliNa(QPainter* pMalir);

    // The font for a printer: the face asked for first, then its metric twin where the face
    // is not installed (the CE faces are not on Linux).
    static QFont Font(const SPismo& pismo);

private:
    // The painter the drawing goes to; the printer's is begun on the first drawing.
    QPainter& Malir();
    // The painter a font or pen change applies to at once; nullptr before the first drawing.
    QPainter* AktivniMalir();

    QPrinter* m_pTiskarna;
    QPainter m_malir;
    QPainter* m_pCiziMalir = nullptr;
    SPismo m_pismo;
    QFont m_font;
    SPero m_pero;
};
