#pragma once

class CPlatno;

// What the printers lay a page out by, in device units: the body font's average character
// width and line height (with its leading), and the printable area.
struct SRozmeryPlatna {
    int nPrumernaSirka = 0;
    int nVyskaRadku = 0;
    int nSirkaStranky = 0;
    int nVyskaStranky = 0;

    // So many lines of the body font, in device units (the layouts place their bands by lines).
    int Radky(double dRadku) const { return static_cast<int>(dRadku * nVyskaRadku); }
};

// Measures the body font on the canvas and gives the canvas back its font as it was.
SRozmeryPlatna ZmerPlatno(CPlatno& platno);
