#pragma once

class CViewZadavani;

// The commands of the menu "Číselníky" that the entry view serves: new, edit and remove a
// client, the client list, new, rename and remove a category, the category list and moving
// books between categories.
bool JePrikazRegistru(int nId);
// Runs the command's dialog, then its change, and tells the view's active page what changed.
// The focus goes back where it was before the command unless the page moves it.
void ProvedPrikazRegistru(int nId, CViewZadavani& view);
