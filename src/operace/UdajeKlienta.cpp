#include "operace/UdajeKlienta.h"

void SUdajeKlienta::SpoctiPritomnost() {
    // The optional fields are emptied while the switch is off, but a value typed before it
    // was switched off never counts without it.
    bIsDoklad = bRozsirene && !strDoklad.isEmpty();
    bIsAdresa = bRozsirene && !strAdresa.isEmpty();
    bIsFunkce = bRozsirene && !strFunkce.isEmpty();
    bIsNarozeni = bRozsirene && !strNarozeni.isEmpty() && narozeni.isValid();
    bRozsireneUlozit = bIsDoklad || bIsAdresa || bIsFunkce || bIsNarozeni;
}
