#pragma once

#include "controls/RodicPole.h"
#include "desk/Page.h"

// The returns page of the desk sheet.
class CPageVraceni : public CPage, public CRodicPole {
    Q_OBJECT
public:
    explicit CPageVraceni(QWidget* pParent = nullptr);
    ~CPageVraceni() override;

    QString Titulek() const override { return QStringLiteral("Vrácení"); }
    bool PoleEnter(CZREdit* pPole) override;
};
