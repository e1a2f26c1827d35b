#include "reports/PrikazyProtokolu.h"

// The protocol printers are not built yet: the views serve none of the protocol commands,
// so the menu keeps them disabled.
bool JePrikazProtokolu(int) {
    return false;
}

void ProvedPrikazProtokolu(int, QWidget*) {}

void TiskniProtokol(QWidget*, bool) {}
