#pragma once

#include <QString>

class CPlatno;

// The title of a printed document at the top of the page, centred in the title font in a
// frame five units thick, nSirka wide and nVyska high. Font and pen are restored.
void KresliRamovanyTitul(CPlatno& platno, int nSirka, int nVyska, const QString& strTitul);
