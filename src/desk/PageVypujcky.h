#pragma once

#include "controls/RodicPole.h"
#include "desk/Page.h"

// The loans page of the desk sheet.
class CPageVypujcky : public CPage, public CRodicPole {
    Q_OBJECT
public:
    explicit CPageVypujcky(QWidget* pParent = nullptr);
    ~CPageVypujcky() override;

    QString Titulek() const override { return QStringLiteral("Výpůjčky"); }
    bool PoleEnter(CZREdit* pPole) override;
};
