#pragma once

#include <QDialog>
#include <QString>

// "Seznam klientů": picks one of the active clients.
class CDlgVyberKlienta : public QDialog {
    Q_OBJECT
public:
    explicit CDlgVyberKlienta(QWidget* pParent = nullptr);
    ~CDlgVyberKlienta() override;

    // The choice after OK: the code (empty when none) and the row index (-1 when none).
    QString m_strKod;
    int m_nIndex = -1;
};
