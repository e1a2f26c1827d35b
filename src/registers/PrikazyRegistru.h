#pragma once

class CSluzby;
class CTabulkaPrikazu;
class QWidget;

// The commands of the menu "Číselníky" that the entry view serves: new, edit and remove a
// client, the client list, new, rename and remove a category, the category list and moving
// books between categories. Each runs its dialog from pPohled, then its change, and gives the
// change notice of what changed. The focus goes back where it was before the command unless
// the page that hears of the change moves it.
void PridejPrikazyRegistru(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled);
