#include "desk/PrikazyUprav.h"

#include "app/Prikazy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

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

template <typename TTextovePole>
SStavPole StavTextovehoPole(const TTextovePole* pPole) {
    return {pPole->textCursor().hasSelection(), pPole->document()->isUndoAvailable(),
            pPole->document()->isEmpty(), pPole->isReadOnly()};
}

template <typename TTextovePole>
void ProvedNaTextovemPoli(int nId, TTextovePole* pPole) {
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
    case ID_UPRAVY_ODSTRANIT: {
        QTextCursor kurzor = pPole->textCursor();
        kurzor.removeSelectedText();
        pPole->setTextCursor(kurzor);
        break;
    }
    case ID_UPRAVY_VYBRAT_VSE:
        pPole->selectAll();
        pPole->ensureCursorVisible();
        break;
    default:
        break;
    }
}

void ProvedNaRadku(int nId, QLineEdit* pPole) {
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
        pPole->del();
        break;
    case ID_UPRAVY_VYBRAT_VSE:
        pPole->selectAll();
        break;
    default:
        break;
    }
}

// False when the widget is not an edit field.
bool Stav(const QWidget* pPole, SStavPole& stav) {
    if (const auto* pRadek = qobject_cast<const QLineEdit*>(pPole)) {
        stav = {pRadek->hasSelectedText(), pRadek->isUndoAvailable(), pRadek->text().isEmpty(),
                pRadek->isReadOnly()};
        return true;
    }
    if (const auto* pProsty = qobject_cast<const QPlainTextEdit*>(pPole)) {
        stav = StavTextovehoPole(pProsty);
        return true;
    }
    if (const auto* pText = qobject_cast<const QTextEdit*>(pPole)) {
        stav = StavTextovehoPole(pText);
        return true;
    }
    return false;
}

} // namespace

bool JePrikazUprav(int nId) {
    switch (nId) {
    case ID_UPRAVY_ZPET:
    case ID_UPRAVY_VYJMOUT:
    case ID_UPRAVY_KOPIROVAT:
    case ID_UPRAVY_VLOZIT:
    case ID_UPRAVY_ODSTRANIT:
    case ID_UPRAVY_VYBRAT_VSE:
        return true;
    default:
        return false;
    }
}

bool PrikazUpravPovolen(int nId, const QWidget* pPole) {
    SStavPole stav;
    if (pPole == nullptr || !pPole->isEnabled() || !Stav(pPole, stav)) {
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
        return !stav.bPrazdne;
    default:
        return false;
    }
}

void ProvedPrikazUprav(int nId, QWidget* pPole) {
    if (!PrikazUpravPovolen(nId, pPole)) {
        return;
    }
    if (auto* pRadek = qobject_cast<QLineEdit*>(pPole)) {
        ProvedNaRadku(nId, pRadek);
    } else if (auto* pProsty = qobject_cast<QPlainTextEdit*>(pPole)) {
        ProvedNaTextovemPoli(nId, pProsty);
    } else if (auto* pText = qobject_cast<QTextEdit*>(pPole)) {
        ProvedNaTextovemPoli(nId, pText);
    }
}
