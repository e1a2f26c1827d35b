#include "app/ZamykaciKlavesy.h"

#include <QGuiApplication>

#ifdef TESMAR_X11
#include <QtGui/qguiapplication_platform.h>
// Xlib last: its macros (None, Bool, KeyPress ...) clash with Qt names.
#include <X11/XKBlib.h>
#endif

std::optional<SZamykaciKlavesy> CtiZamykaciKlavesy() {
#ifdef TESMAR_X11
    auto* pX11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pDisplej = pX11 ? pX11->display() : nullptr;
    if (!pDisplej) {
        return std::nullopt;
    }
    // By name, not by indicator number: keyboard maps number the lights differently.
    const auto fnSviti = [pDisplej](const char* szSvetlo) {
        Bool bSviti = False;
        XkbGetNamedIndicator(pDisplej, XInternAtom(pDisplej, szSvetlo, False), nullptr, &bSviti,
                             nullptr, nullptr);
        return bSviti != False;
    };
    return SZamykaciKlavesy{fnSviti("Caps Lock"), fnSviti("Num Lock"), fnSviti("Scroll Lock")};
#else
    return std::nullopt;
#endif
}
