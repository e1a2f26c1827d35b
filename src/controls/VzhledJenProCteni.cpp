/*
 * An event filter that recolours the Base of text fields when they are polished and again whenever
 * their read-only state changes. JenProCteni decides which objects count as fields; other objects
 * pass through untouched.
 */
#include "controls/VzhledJenProCteni.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <optional>

namespace {

// The field's read-only state, or nothing for a widget that is no text field (a browser is
// read-only by nature and keeps the look of a page).
std::optional<bool> JenProCteni(const QObject* pObjekt) {
    if (const auto* pPole = qobject_cast<const QLineEdit*>(pObjekt)) {
        return pPole->isReadOnly();
    }
    if (const auto* pText = qobject_cast<const QPlainTextEdit*>(pObjekt)) {
        return pText->isReadOnly();
    }
    // QTextBrowser derives from QTextEdit, so the cast alone would let it in.
    if (const auto* pText = qobject_cast<const QTextEdit*>(pObjekt);
        pText != nullptr && qobject_cast<const QTextBrowser*>(pObjekt) == nullptr) {
        return pText->isReadOnly();
    }
    return std::nullopt;
}

} // namespace

bool CVzhledJenProCteni::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pUdalost->type() == QEvent::Polish || pUdalost->type() == QEvent::ReadOnlyChange) {
        // Tests whether there is a state, not its value: an editable field enters too and gets its
        // normal Base back.
        if (const std::optional<bool> bJenProCteni = JenProCteni(pObjekt)) {
            auto* pPole = static_cast<QWidget*>(pObjekt);
            QPalette paleta = pPole->palette();
            // Taken from the application, not from the field, whose own Base may already have been
            // overwritten here.
            const QPalette vychozi = QApplication::palette(pPole);
            for (const QPalette::ColorGroup eSkupina :
                 {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                paleta.setColor(
                    eSkupina, QPalette::Base,
                    vychozi.color(eSkupina, *bJenProCteni ? QPalette::Window : QPalette::Base));
            }
            pPole->setPalette(paleta);
        }
    }
    // The base class returns false, so the field still handles the event itself.
    return QObject::eventFilter(pObjekt, pUdalost);
}
