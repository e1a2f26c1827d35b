#include "Obrazovka.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <utility>

#ifdef TESMAR_BENCH_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

// A request answered by the X server comes after every request sent before it, the picture
// of the paint among them.
void SynchronizujSObrazovkou() {
#ifdef TESMAR_BENCH_XCB
    const auto* pX11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (pX11 != nullptr && pX11->connection() != nullptr) {
        xcb_connection_t* pSpojeni = pX11->connection();
        std::free(xcb_get_input_focus_reply(pSpojeni, xcb_get_input_focus(pSpojeni), nullptr));
    }
#endif
}

class CHlidacVykresleni : public QObject {
public:
    CHlidacVykresleni(QWidget* pPrvek, std::function<void()> fnPotom)
        : QObject(pPrvek)
        , m_fnPotom(std::move(fnPotom)) {
        pPrvek->installEventFilter(this);
    }

    // The window's buffer goes to the screen once every widget of the paint is painted:
    // what runs after the paint is queued behind it.
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override {
        if (pUdalost->type() == QEvent::Paint && !m_bVykresleno) {
            m_bVykresleno = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    SynchronizujSObrazovkou();
                    const std::function<void()> fnPotom = std::move(m_fnPotom);
                    deleteLater();
                    fnPotom();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(pObjekt, pUdalost);
    }

private:
    std::function<void()> m_fnPotom;
    bool m_bVykresleno = false;
};

} // namespace

void PoVykresleni(QWidget* pPrvek, std::function<void()> fnPotom) {
    new CHlidacVykresleni(pPrvek, std::move(fnPotom));
}

bool PockejNaVykresleni(QWidget* pPrvek) {
    QEventLoop smycka;
    bool bVykresleno = false;
    PoVykresleni(pPrvek, [&] {
        bVykresleno = true;
        smycka.quit();
    });
    QTimer::singleShot(10000, &smycka, &QEventLoop::quit);
    if (!bVykresleno) {
        smycka.exec();
    }
    return bVykresleno;
}
