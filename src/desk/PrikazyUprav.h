#pragma once

#include <functional>

class CTabulkaPrikazu;
class QWidget;

// The edit commands (undo, cut, copy, paste, delete, select all) on the edit field that has
// the keyboard focus: a QLineEdit, QPlainTextEdit or QTextEdit. fnPole gives the view's
// focused field (nullptr when the focus is elsewhere).
void PridejPrikazyUprav(CTabulkaPrikazu& prikazy, const std::function<QWidget*()>& fnPole);
// True when pPole is an enabled edit field on which the command can act now. Commands that
// change the text are off on a read-only field, where they would do nothing.
bool PrikazUpravPovolen(int nId, const QWidget* pPole);
// Does nothing when the command is not enabled on the field.
void ProvedPrikazUprav(int nId, QWidget* pPole);
