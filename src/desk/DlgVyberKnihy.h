#pragma once

#include <QDialog>
#include <QString>

// "Seznam knih": picks a book from the books its caller's query finds.
class CDlgVyberKnihy : public QDialog {
    Q_OBJECT
public:
    explicit CDlgVyberKnihy(QWidget* pParent = nullptr);
    ~CDlgVyberKnihy() override;

    // Set before exec().
    QString m_strVyzva;
    QString m_strSQL;

    // The choice after OK: the code (empty when none) and the identifier (-1 when none).
    QString m_strKod;
    qint32 m_nIdKnihy = -1;
};
