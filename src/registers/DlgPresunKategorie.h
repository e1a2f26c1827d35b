#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgPresunKategorie;
}
class CSeznam;
class CSeznamRadku;
class QComboBox;

// "Proveďte přesun mezi kategoriemi": the books in stock of two categories side by side, moved
// across and written in one transaction.
class CDlgPresunKategorie : public QDialog {
    Q_OBJECT
public:
    explicit CDlgPresunKategorie(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgPresunKategorie() override;

    // Fills the category lists first; ends with Rejected at once, without showing the dialog,
    // when they cannot be filled (message 4 or 49 shown).
    int exec() override;

    // Called after every successful write: the books have changed category.
    std::function<void()> m_fnKategorieZmeneny;

protected:
    void keyPressEvent(QKeyEvent* pUdalost) override;

private:
    enum EStrana { LEVA = 0, PRAVA = 1 };

    QComboBox* Vyber(int nStrana) const;
    CSeznam* Knihy(int nStrana) const;
    CSeznamRadku& Radky(int nStrana) const { return *m_apRadky.at(nStrana); }

    void Zvol(int nStrana);
    void Presun(int nZdroj);
    bool Zapis();
    // Back to no choice on either side and no pending moves, after a failure.
    void Zrus();
    // Pending moves fix the choice of categories until they are written.
    void NastavCekajici(bool bCekajici);
    void ObnovSipky();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgPresunKategorie> m_pUi;
    std::array<CSeznamRadku*, 2> m_apRadky{};
    std::array<qint32, 2> m_anKategorie{-1, -1};
};
