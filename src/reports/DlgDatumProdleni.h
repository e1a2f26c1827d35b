#pragma once

#include "reports/DlgParametruSestavy.h"

#include <QString>
#include <memory>

namespace Ui {
class CDlgDatumProdleni;
}

// "Zadejte nejpozdější datum vrácení": the day as of which loans are overdue; starts at today.
class CDlgDatumProdleni : public CDlgParametruSestavy {
    Q_OBJECT
public:
    explicit CDlgDatumProdleni(QWidget* pRodic = nullptr);
    ~CDlgDatumProdleni() override;

    // The choice after OK; the text in the date form, whatever form was typed.
    qint32 m_nDatum = 0;
    QString m_strDatum;

protected:
    void Potvrd() override;
    // Another title and label for the same question, asked for another purpose.
    void NastavTexty(const QString& strTitulek, const QString& strPopis);

private:
    std::unique_ptr<Ui::CDlgDatumProdleni> m_pUi;
};
