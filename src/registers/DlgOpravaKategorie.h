#pragma once

#include "controls/RodicPole.h"

#include <QDialog>
#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgOpravaKategorie;
}

// "Opravte název stávající kategorie knih": an active category and its new, free name; the
// rename runs after the dialog.
class CDlgOpravaKategorie : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    explicit CDlgOpravaKategorie(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgOpravaKategorie() override;

    // Fills the list first; ends with Rejected at once, without showing the dialog, when it
    // cannot be filled (message 4 or 49 shown).
    int exec() override;
    bool PoleEnter(CZREdit* pPole) override;

    // After OK: the chosen category (its identifier and current name) and the new name.
    qint32 m_nIdKategorie = -1;
    QString m_strNazev;
    QString m_strNovyNazev;

private:
    void NaOK();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgOpravaKategorie> m_pUi;
};
