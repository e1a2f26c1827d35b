#pragma once

#include "operace/UdajeKlienta.h"

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgNovyKlient;
}

// "Zadejte údaje o novém klientovi": the data of a new client, checked; the insertion runs
// after the dialog.
class CDlgNovyKlient : public QDialog {
    Q_OBJECT
public:
    explicit CDlgNovyKlient(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgNovyKlient() override;

    // After OK: the data with the presence flags computed.
    SUdajeKlienta m_udaje;

private:
    void NaOK();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgNovyKlient> m_pUi;
};
