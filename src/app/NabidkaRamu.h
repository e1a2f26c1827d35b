#pragma once

#include <span>

// The frame's menu as data, in the order it is shown: a submenu opens with Podnabidka and
// closes with Konec; commands carry their prompt ("status line\ntooltip", or none).
struct SPolozkaNabidky {
    enum EDruh { Podnabidka, Prikaz, Oddelovac, Konec };
    EDruh eDruh;
    const char* szText = nullptr;
    int nId = 0;
    const char* szVyzva = nullptr;
};

std::span<const SPolozkaNabidky> NabidkaRamu();

// The toolbar buttons left to right; 0 stands for a separator.
std::span<const int> PanelNastrojuRamu();
