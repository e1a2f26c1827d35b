#pragma once

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgSeznamKlientu;
}
class CSeznamRadku;

// "Seznam klientů": the active clients, with the details of a row on a double click or Enter.
class CDlgSeznamKlientu : public QDialog {
    Q_OBJECT
public:
    explicit CDlgSeznamKlientu(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgSeznamKlientu() override;

    // Fills the list first; ends with Rejected at once, without showing the dialog, when it
    // cannot be filled (message 13 or 49 shown).
    int exec() override;

    // The details of the row's client; queued from the list's own notifications, so that the
    // list has finished with them before the details dialog runs.
    Q_INVOKABLE void OtevriDetail(int nRadek);

private:
    // 0, or the message of the failure (the list is left empty).
    int Napln();
    void PozadejDetail(int nRadek);

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgSeznamKlientu> m_pUi;
    CSeznamRadku* m_pRadky;
};
