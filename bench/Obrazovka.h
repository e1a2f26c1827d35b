#pragma once

// The screen the benchmarks of forms paint on. Under Xvfb (the platform xcb) a form counts as
// shown when the X server has drawn it, not when the program has painted into its own buffer:
// that is what the operator sees. Other platforms (offscreen) count the paint alone.

#include <functional>

class QWidget;

// Once pPrvek is painted (its first paint from now on) and the picture has reached the
// screen, fnPotom runs from the event loop, once.
void PoVykresleni(QWidget* pPrvek, std::function<void()> fnPotom);

// Runs the event loop until pPrvek has been painted on the screen; false after ten seconds.
bool PockejNaVykresleni(QWidget* pPrvek);
