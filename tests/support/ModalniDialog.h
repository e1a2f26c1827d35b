#pragma once

#include <functional>

class QWidget;

// Acts on the next modal dialog as soon as it is shown: fnAkce gets the dialog
// (QApplication::activeModalWidget) from inside its own event loop. Call before the code that
// opens the dialog.
void PriModalnimDialogu(std::function<void(QWidget*)> fnAkce);
