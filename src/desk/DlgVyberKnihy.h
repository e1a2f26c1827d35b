#pragma once

#include "desk/DlgVyberZeSeznamu.h"

#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgVyberKnihy;
}

// "Seznam knih": picks a book from the books its caller's query finds. exec() ends with
// Rejected at once, without showing the dialog, when the prompt or the query is empty or the
// list cannot be filled (its message shown).
class CDlgVyberKnihy : public CDlgVyberZeSeznamu {
    Q_OBJECT
public:
    explicit CDlgVyberKnihy(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgVyberKnihy() override;

    // Set before exec(): the prompt and the complete SELECT on KNIHY, in the query's order.
    QString m_strVyzva;
    QString m_strSQL;

    // The choice after OK: the code (empty when none) and the identifier (-1 when none).
    QString m_strKod;
    qint32 m_nIdKnihy = -1;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    bool Napln() override;
    void NaOK();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgVyberKnihy> m_pUi;
};
