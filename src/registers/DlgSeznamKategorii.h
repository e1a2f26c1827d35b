#pragma once

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgSeznamKategorii;
}
class CSeznamRadku;

// "Seznam kategorií": the names of the active categories in Czech order.
class CDlgSeznamKategorii : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSeznamKategorii(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgSeznamKategorii() override;

    // Fills the list first; ends with Rejected at once, without showing the dialog, when it
    // cannot be filled (message 4 or 49 shown).
    int exec() override;

private:
    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgSeznamKategorii> m_pUi;
    CSeznamRadku* m_pRadky;
};
