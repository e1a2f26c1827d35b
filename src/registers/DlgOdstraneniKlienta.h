#pragma once

#include "controls/RodicPole.h"

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgOdstraneniKlienta;
}

// "Zadejte klienta k odstranění z databáze": a client without a book at home, confirmed; the
// removal runs after the dialog.
class CDlgOdstraneniKlienta : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    explicit CDlgOdstraneniKlienta(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgOdstraneniKlienta() override;

    bool PoleEnter(CZREdit* pPole) override;

    // After OK: the client to remove; -1 until the checks pass.
    qint32 m_nIdKlienta = -1;

private:
    void Nalistuj();
    void Odstran();
    // 0 when the client may go (its identifier in m_nIdKlienta), else the message; 13 on a
    // database failure.
    int Over(const QString& strKod);

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgOdstraneniKlienta> m_pUi;
};
