#include "app/Napoveda.h"

#include "app/OknoNapovedy.h"

void OtevriNapovedu(int nKontext, QWidget* pRodic) {
    CNapovedaOkno::Okno()->Zobraz(nKontext, pRodic);
}
