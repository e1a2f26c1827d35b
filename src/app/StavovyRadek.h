#pragma once

#include <QStatusBar>

class QLabel;

// The frame's status bar: the message pane ("Připraven" when nothing else is said, command
// prompts while a menu item or button is under the mouse) and the CAP, NUM and SCRL panes,
// lit while their lock key is on.
class CStavovyRadek : public QStatusBar {
    Q_OBJECT
public:
    explicit CStavovyRadek(QWidget* pRodic = nullptr);

    QLabel* Indikator(int nIndex) const { return m_apIndikatory[nIndex]; }
    void ObnovIndikatory();

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    QLabel* m_apIndikatory[3];
};
