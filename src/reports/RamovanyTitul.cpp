/*
 * Draws nested rectangles, each one unit further in than the last, then centres the title inside
 * them; the canvas gets its own font and pen back at the end.
 */
#include "reports/RamovanyTitul.h"

#include "reports/PismaTisku.h"
#include "reports/Platno.h"

void KresliRamovanyTitul(CPlatno& platno, int nSirka, int nVyska, const QString& strTitul) {
    const SPero predchoziPero = platno.VyberPero(SPero{});
    for (int i = 0; i < 5; ++i) {
        platno.Obdelnik({i, i, nSirka - i, nVyska - i});
    }
    const SPismo predchoziPismo = platno.VyberPismo(pismoTitul);
    platno.Text({4, 4, nSirka - 4, nVyska - 4}, strTitul,
                Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine);
    platno.VyberPismo(predchoziPismo);
    platno.VyberPero(predchoziPero);
}
