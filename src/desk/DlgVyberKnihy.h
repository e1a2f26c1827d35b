#pragma once

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui {
class CDlgVyberKnihy;
}

// "Seznam knih": picks a book from the books its caller's query finds.
class CDlgVyberKnihy : public QDialog {
    Q_OBJECT
public:
    explicit CDlgVyberKnihy(QWidget* pParent = nullptr);
    ~CDlgVyberKnihy() override;

    // Fills the list first; ends with Rejected at once, without showing the dialog, when the
    // prompt or the query is empty or the list cannot be filled (its message shown).
    int exec() override;

    // Set before exec(): the prompt and the complete SELECT on KNIHY, in the query's order.
    QString m_strVyzva;
    QString m_strSQL;

    // The choice after OK: the code (empty when none) and the identifier (-1 when none).
    QString m_strKod;
    qint32 m_nIdKnihy = -1;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    bool Napln();
    void NaOK();

    std::unique_ptr<Ui::CDlgVyberKnihy> m_pUi;
};
