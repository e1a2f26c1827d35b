#pragma once

#include "controls/RodicPole.h"

#include <QDialog>
#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgNovaKategorie;
}

// "Zadejte název nové kategorie knih": a free name; the insertion runs after the dialog.
class CDlgNovaKategorie : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    explicit CDlgNovaKategorie(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgNovaKategorie() override;

    bool PoleEnter(CZREdit* pPole) override;
    bool PoleHistorie(CZREdit* pPole, QString& strText) override;

    // After OK: the name, trimmed.
    QString m_strNazev;

private:
    void NaOK();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgNovaKategorie> m_pUi;
};
