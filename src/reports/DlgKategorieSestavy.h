#pragma once

#include "reports/DlgParametruSestavy.h"

#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgKategorieSestavy;
}

// "Zadejte název kategorie knih": one of the categories in use. exec() ends with Rejected at
// once, without showing the dialog, when the list cannot be filled (its message shown).
class CDlgKategorieSestavy : public CDlgParametruSestavy {
    Q_OBJECT
public:
    explicit CDlgKategorieSestavy(CSluzby& sluzby, QWidget* pRodic = nullptr);
    ~CDlgKategorieSestavy() override;

    int exec() override;

    // The choice after OK.
    qint32 m_nIdKategorie = -1;
    QString m_strNazev;

protected:
    void Potvrd() override;

private:
    // 0 when the list is filled, otherwise the number of the message to show.
    int Napln();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgKategorieSestavy> m_pUi;
};
