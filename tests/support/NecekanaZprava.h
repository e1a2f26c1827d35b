#pragma once

struct SZpravaBox;

// A message box no test asked for: fails the running test at once with the box's text, where
// the test would otherwise go on and wait for a window that never comes until the runner's
// timeout; the box gets the first button's answer, as an unattended box would.
int NecekanaZprava(const SZpravaBox& zprava);
