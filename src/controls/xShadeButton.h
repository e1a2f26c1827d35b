#pragma once

#include <QImage>
#include <QPushButton>

// The push button with a shaded face and an optional icon beside its caption.
class CxShadeButton : public QPushButton {
    Q_OBJECT
public:
    static constexpr int BS_LEFT = 256;
    static constexpr int BS_RIGHT = 512;

    // The two faces the program uses.
    static constexpr int SHADE_MEKKY = 0;  // soft light-to-dark face
    static constexpr int SHADE_ZRNITY = 1; // a glossy face with a grain

    explicit CxShadeButton(QWidget* pParent = nullptr);

    // nIkona is the program's icon number (138, 139, 142, 143, ...); nZarovnani BS_LEFT or
    // BS_RIGHT.
    void SetIcon(int nIkona, int nZarovnani, int = 0, int = 0);
    // nStyl SHADE_MEKKY or SHADE_ZRNITY; nZrnitost the strength of the grain (0 none);
    // nZvyrazneni how much lighter the face gets under the mouse, in percent; nBarveni how far
    // the face is tinted toward nBarva (0x00BBGGRR), in percent.
    void SetShade(int nStyl, int nZrnitost, int nZvyrazneni, int nBarveni, unsigned nBarva);

    int ZarovnaniIkony() const { return m_nZarovnaniIkony; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pUdalost) override;

private:
    QColor BarvaPlochy() const;
    const QImage& Zrno(const QSize& velikost);
    QSize VelikostIkony() const;

    int m_nZarovnaniIkony = BS_LEFT;
    int m_nStyl = SHADE_MEKKY;
    int m_nZrnitost = 0;
    int m_nZvyrazneni = 10;
    int m_nBarveni = 0;
    unsigned m_nBarva = 0;
    QImage m_obrZrno;
};
