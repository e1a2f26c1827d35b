#pragma once

#include <functional>

class CSluzby;
class CTabulkaPrikazu;
class QWidget;

// The backup commands of the menu (export 32831, import 32832) as every view runs them: the
// export or the restore dialog from pPohled. fnSmi, when given, first decides whether the
// dialog opens; fnPo follows a dialog that ended with OK while the program goes on.
void PridejPrikazyZalohy(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled,
                         const std::function<bool()>& fnSmi,
                         const std::function<void(int nId)>& fnPo);
