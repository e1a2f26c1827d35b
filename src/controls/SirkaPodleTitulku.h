#pragma once

class QWidget;

// Makes a window at least as wide as its title bar needs for the whole title: the title in
// the bold face window managers use, with room for the icon and the buttons beside it. A
// window narrower than that shows its title cut off.
void RozsirPodleTitulku(QWidget* pOkno);
