#pragma once

#include <QDialog>
#include <QPageLayout>
#include <functional>
#include <memory>

class CPlatnoTiskarny;
class CPlochaNahledu;
class CTiskovyDokument;
class QAction;
class QComboBox;
class QIntValidator;
class QLabel;
class QLineEdit;
class QPrinter;

// The print preview window: the toolbar of Qt's own preview (fitting, zoom, orientation, the
// pages by number out of "/ N", single or facing pages, page set-up, print) and a close
// button, over the pages, which the document draws on the program's canvas only when they come
// into view. The document is begun once, when the window is, and ended with it; its print
// button closes the window and leaves the printing to the print route.
class CNahledTisku : public QDialog {
    Q_OBJECT
public:
    // fnPriprava prepares the document again, as its command did, after an orientation or a
    // page set-up has ended its run to begin it on the changed paper.
    CNahledTisku(QPrinter& tiskarna, CTiskovyDokument& dokument, std::function<void()> fnPriprava,
                 QWidget* pRodic = nullptr);
    ~CNahledTisku() override;
    CNahledTisku(const CNahledTisku&) = delete;
    CNahledTisku& operator=(const CNahledTisku&) = delete;

    // Loads the document and counts its pages; false when it cannot be shown (the document has
    // shown why), and the window is then not to be opened.
    bool Zacni();
    // The window was closed by its print button.
    bool TiskPozadovan() const { return m_bTisk; }

    CPlochaNahledu* Plocha() const { return m_pPlocha; }

private:
    void VytvorPanel();
    void KresliStranu(int nStrana, QPainter& malir);
    // The document again on the paper as the printer now has it.
    void ZacniZnovu();
    void NastavOrientaci(QPageLayout::Orientation orientace);
    void NastaveniStrany();
    void PoStrane();
    void PoPriblizeni();
    void Priblizeni(double dKrok);
    void PriblizeniZadano();

    QPrinter& m_tiskarna;
    CTiskovyDokument& m_dokument;
    std::function<void()> m_fnPriprava;
    std::unique_ptr<CPlatnoTiskarny> m_pPlatno;
    bool m_bZacato = false;
    bool m_bTisk = false;

    CPlochaNahledu* m_pPlocha;
    QLineEdit* m_pCisloStrany = nullptr;
    QIntValidator* m_pOvereniStrany = nullptr;
    QLabel* m_pPocetStran = nullptr;
    QComboBox* m_pPriblizeni = nullptr;
    QAction* m_pPrizpusobitSirku = nullptr;
    QAction* m_pPrizpusobitStranu = nullptr;
    QAction* m_pNaVysku = nullptr;
    QAction* m_pNaSirku = nullptr;
    QAction* m_pPrvni = nullptr;
    QAction* m_pPredchozi = nullptr;
    QAction* m_pDalsi = nullptr;
    QAction* m_pPosledni = nullptr;
};
