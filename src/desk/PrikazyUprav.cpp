/*
 * Runs the edit commands on whichever text field has the focus. NaEditacnimPoli finds the field's
 * class and hands the typed pointer to a generic lambda, and overloads cover the differences
 * between QLineEdit and the two document-based editors. PrikazUpravPovolen reads the field into an
 * SStavPole and decides from that; ProvedPrikazUprav asks it first, so enabling and running a
 * command follow one rule.
 */
#include "desk/PrikazyUprav.h"

#include "sluzby/Prikazy.h"
#include "sluzby/TabulkaPrikazu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <type_traits>

namespace {

bool SchrankaMaText() {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData != nullptr && pData->hasText();
}

// What the commands need to know of a field, whatever its class.
struct SStavPole {
    bool bVyber = false;
    bool bZpet = false;
    bool bPrazdne = true;
    bool bJenCteni = false;
};

SStavPole StavPole(const QLineEdit* pPole) {
    return {pPole->hasSelectedText(), pPole->isUndoAvailable(), pPole->text().isEmpty(),
            pPole->isReadOnly()};
}

// Serves QPlainTextEdit and QTextEdit, which have no common text base class but offer the same
// cursor and document calls; a QLineEdit takes the plain overload above.
template <typename TTextovePole>
SStavPole StavPole(const TTextovePole* pPole) {
    return {pPole->textCursor().hasSelection(), pPole->document()->isUndoAvailable(),
            pPole->document()->isEmpty(), pPole->isReadOnly()};
}

// Without a selection del() would erase the character right of the cursor; ProvedPrikazUprav gets
// here only when something is selected.
void OdstranVyber(QLineEdit* pPole) {
    pPole->del();
}

template <typename TTextovePole>
void OdstranVyber(TTextovePole* pPole) {
    // textCursor() returns a copy, so it is set back for the widget to take over the new position.
    QTextCursor kurzor = pPole->textCursor();
    kurzor.removeSelectedText();
    pPole->setTextCursor(kurzor);
}

void VyberVse(QLineEdit* pPole) {
    pPole->selectAll();
}

template <typename TTextovePole>
void VyberVse(TTextovePole* pPole) {
    pPole->selectAll();
    pPole->ensureCursorVisible();
}

template <typename TPole>
void ProvedNaPoli(int nId, TPole* pPole) {
    switch (nId) {
    case ID_UPRAVY_ZPET:
        pPole->undo();
        break;
    case ID_UPRAVY_VYJMOUT:
        pPole->cut();
        break;
    case ID_UPRAVY_KOPIROVAT:
        pPole->copy();
        break;
    case ID_UPRAVY_VLOZIT:
        pPole->paste();
        break;
    case ID_UPRAVY_ODSTRANIT:
        OdstranVyber(pPole);
        break;
    case ID_UPRAVY_VYBRAT_VSE:
        VyberVse(pPole);
        break;
    default:
        break;
    }
}

// The same constness as TWidget.
template <typename TWidget, typename TPole>
using TJakoWidget = std::conditional_t<std::is_const_v<TWidget>, const TPole, TPole>;

// Runs fnAkce on the widget as the edit field class it is; false when it is none of them.
template <typename TWidget, typename TAkce>
bool NaEditacnimPoli(TWidget* pPole, TAkce fnAkce) {
    // None of the three classes derives from another, so at most one cast succeeds and their order
    // does not matter.
    if (auto* pRadek = qobject_cast<TJakoWidget<TWidget, QLineEdit>*>(pPole)) {
        fnAkce(pRadek);
        return true;
    }
    if (auto* pProsty = qobject_cast<TJakoWidget<TWidget, QPlainTextEdit>*>(pPole)) {
        fnAkce(pProsty);
        return true;
    }
    if (auto* pText = qobject_cast<TJakoWidget<TWidget, QTextEdit>*>(pPole)) {
        fnAkce(pText);
        return true;
    }
    return false;
}

} // namespace

bool PrikazUpravPovolen(int nId, const QWidget* pPole) {
    SStavPole stav;
    // The condition itself fills stav, after the null and enabled tests; past it, stav describes a
    // recognised field.
    if (pPole == nullptr || !pPole->isEnabled() ||
        !NaEditacnimPoli(pPole, [&stav](const auto* pTyp) { stav = StavPole(pTyp); })) {
        return false;
    }
    switch (nId) {
    case ID_UPRAVY_ZPET:
        return stav.bZpet && !stav.bJenCteni;
    case ID_UPRAVY_KOPIROVAT:
        return stav.bVyber;
    case ID_UPRAVY_VYJMOUT:
    case ID_UPRAVY_ODSTRANIT:
        return stav.bVyber && !stav.bJenCteni;
    case ID_UPRAVY_VLOZIT:
        return !stav.bJenCteni && SchrankaMaText();
    case ID_UPRAVY_VYBRAT_VSE:
        // Allowed on a read-only field too, since selecting changes no text.
        return !stav.bPrazdne;
    default:
        return false;
    }
}

void ProvedPrikazUprav(int nId, QWidget* pPole) {
    if (!PrikazUpravPovolen(nId, pPole)) {
        return;
    }
    NaEditacnimPoli(pPole, [nId](auto* pTyp) { ProvedNaPoli(nId, pTyp); });
}

void PridejPrikazyUprav(CTabulkaPrikazu& prikazy, const std::function<QWidget*()>& fnPole) {
    // fnPole is called again for each query and each run, so a command meets the field focused at
    // that moment, not at registration.
    prikazy.Pridej(
        {ID_UPRAVY_ZPET, ID_UPRAVY_VYJMOUT, ID_UPRAVY_KOPIROVAT, ID_UPRAVY_VLOZIT,
         ID_UPRAVY_ODSTRANIT, ID_UPRAVY_VYBRAT_VSE},
        [fnPole](int nId) { ProvedPrikazUprav(nId, fnPole()); },
        [fnPole](int nId) { return PrikazUpravPovolen(nId, fnPole()); });
}
