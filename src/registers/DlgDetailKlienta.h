#pragma once

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgDetailKlienta;
}

// "Detaily o klientovi": one client's data, read-only, removed clients included.
class CDlgDetailKlienta : public QDialog {
    Q_OBJECT
public:
    explicit CDlgDetailKlienta(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgDetailKlienta() override;

    // Reads the client first; ends with Rejected at once, without showing the dialog, for the
    // identifier -1 and after a database failure (message 13 shown). With no such client the
    // fields stay empty.
    int exec() override;

    // Set before exec().
    qint32 m_nIdKlienta = -1;

private:
    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgDetailKlienta> m_pUi;
};
