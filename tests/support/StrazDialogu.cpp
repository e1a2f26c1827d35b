/*
 * A timer looks every 20 ms for the active modal dialog, records its class and passes it to the
 * callback, skipping the dialog it handled last.
 */
#include "support/StrazDialogu.h"

#include <QApplication>

CStrazDialogu::CStrazDialogu(std::function<void(QDialog*)> fnOdpoved) {
    QObject::connect(&m_casovac, &QTimer::timeout, [this, fnOdpoved = std::move(fnOdpoved)] {
        auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (pDialog && pDialog != m_pPosledni) {
            m_pPosledni = pDialog;
            m_tridy.append(QString::fromLatin1(pDialog->metaObject()->className()));
            fnOdpoved(pDialog);
        }
    });
    m_casovac.start(20);
}
