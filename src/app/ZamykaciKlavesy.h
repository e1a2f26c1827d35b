#pragma once

#include <optional>

struct SZamykaciKlavesy {
    bool bCaps = false;
    bool bNum = false;
    bool bScroll = false;
};

// Which lock keys are on, as the keyboard lights show them; nothing where the windowing
// system does not tell (only X11 does here).
std::optional<SZamykaciKlavesy> CtiZamykaciKlavesy();
