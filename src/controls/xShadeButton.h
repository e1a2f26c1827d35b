#pragma once

#include <QPushButton>

// The push button with a shaded face and an optional icon beside its caption.
class CxShadeButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int BS_LEFT = 256;
    static constexpr int BS_RIGHT = 512;

    explicit CxShadeButton(QWidget* pParent = nullptr);

    // nIkona is the program's icon number (138, 139, 142, 143, ...); nZarovnani BS_LEFT or
    // BS_RIGHT.
    void SetIcon(int nIkona, int nZarovnani, int = 0, int = 0);
    void SetShade(int nStyl, int nZrnitost, int nZvyrazneni, int nBarveni, unsigned nBarva);
};
