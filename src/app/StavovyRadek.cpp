#include "app/StavovyRadek.h"

#include "app/ZamykaciKlavesy.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

CStavovyRadek::CStavovyRadek(QWidget* pRodic)
    : QStatusBar(pRodic) {
    // A normal widget, not a message: prompts cover it and it comes back when they go.
    addWidget(new QLabel(QStringLiteral("Připraven"), this), 1);
    const char* aszTexty[] = {"CAP", "NUM", "SCRL"};
    for (int i = 0; i < 3; ++i) {
        auto* pPole = new QLabel(QString::fromLatin1(aszTexty[i]), this);
        pPole->setFrameShape(QFrame::Panel);
        pPole->setFrameShadow(QFrame::Sunken);
        pPole->setAlignment(Qt::AlignCenter);
        pPole->setMinimumWidth(pPole->fontMetrics().horizontalAdvance(QStringLiteral("SCRL")) + 8);
        addPermanentWidget(pPole);
        m_apIndikatory[i] = pPole;
    }
    ObnovIndikatory();
    qApp->installEventFilter(this);
}

void CStavovyRadek::ObnovIndikatory() {
    const SZamykaciKlavesy klavesy = CtiZamykaciKlavesy().value_or(SZamykaciKlavesy{});
    m_apIndikatory[0]->setEnabled(klavesy.bCaps);
    m_apIndikatory[1]->setEnabled(klavesy.bNum);
    m_apIndikatory[2]->setEnabled(klavesy.bScroll);
}

// A lock key may be pressed in this program or, while it is in the background, in another.
bool CStavovyRadek::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pUdalost->type() == QEvent::KeyRelease) {
        const int nKlavesa = static_cast<QKeyEvent*>(pUdalost)->key();
        if (nKlavesa == Qt::Key_CapsLock || nKlavesa == Qt::Key_NumLock ||
            nKlavesa == Qt::Key_ScrollLock) {
            ObnovIndikatory();
        }
    } else if (pUdalost->type() == QEvent::ApplicationActivate) {
        ObnovIndikatory();
    }
    return QStatusBar::eventFilter(pObjekt, pUdalost);
}
