#pragma once

#include "controls/RodicPole.h"
#include "operace/UdajeKlienta.h"

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgOpravaKlienta;
}

// "Opravte údaje o klientovi": loads an active client by code and takes the corrected data;
// the update runs after the dialog.
class CDlgOpravaKlienta : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    explicit CDlgOpravaKlienta(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgOpravaKlienta() override;

    bool PoleEnter(CZREdit* pPole) override;

    // The loaded client: its identifier (-1 none) and its data as loaded.
    qint32 m_nIdKlienta = -1;
    SUdajeKlienta m_puvodni;
    // After "Opravit": the corrected data with the presence flags computed.
    SUdajeKlienta m_udaje;

private:
    void Nacti();
    void Nalistuj();
    void Puvodni();
    void Oprav();
    // No client loaded: only the code-to-edit controls are usable.
    void Zapomen();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgOpravaKlienta> m_pUi;
};
