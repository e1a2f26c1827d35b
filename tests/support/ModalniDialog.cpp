#include "support/ModalniDialog.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>

namespace {

constexpr int nInterval = 10;       // ms between looks
constexpr int nNejdele = 10 * 1000; // a dialog that has not come by then never will
constexpr int nAktivace = 2 * 1000; // how long a shown dialog may take to become active

} // namespace

void PriModalnimDialogu(std::function<void(QWidget*)> fnAkce) {
    // A dialog already open when the helper is armed is the one that opens the awaited dialog,
    // not the awaited dialog itself.
    QPointer<QWidget> pDrivejsi = QApplication::activeModalWidget();
    auto* pCasovac = new QTimer(qApp);
    auto nZbyva = std::make_shared<int>(nNejdele / nInterval);
    auto nAktivaceZbyva = std::make_shared<int>(nAktivace / nInterval);
    QObject::connect(pCasovac, &QTimer::timeout, pCasovac,
                     [pCasovac, pDrivejsi, nZbyva, nAktivaceZbyva, fnAkce = std::move(fnAkce)] {
                         QWidget* pDialog = QApplication::activeModalWidget();
                         const bool bNovy = pDialog != nullptr && pDialog != pDrivejsi.data() &&
                                            pDialog->isVisible();
                         if (!bNovy && --*nZbyva > 0) {
                             return;
                         }
                         // The keyboard (focus, shortcuts) comes with the dialog's activation,
                         // which a busy machine gives a little later than the showing.
                         if (bNovy && QApplication::activeWindow() != pDialog->window() &&
                             --*nAktivaceZbyva > 0) {
                             return;
                         }
                         pCasovac->stop();
                         pCasovac->deleteLater();
                         if (bNovy) {
                             fnAkce(pDialog);
                         } else {
                             qWarning("PriModalnimDialogu: no modal dialog appeared");
                         }
                     });
    pCasovac->start(nInterval);
}
