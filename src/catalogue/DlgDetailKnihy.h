#pragma once

#include <QDialog>

// The details of one book with its loan history.
class CDlgDetailKnihy : public QDialog {
    Q_OBJECT
public:
    explicit CDlgDetailKnihy(QWidget* pParent = nullptr);
    ~CDlgDetailKnihy() override;

    // Set before exec().
    qint32 m_nIdKnihy = -1;
};
