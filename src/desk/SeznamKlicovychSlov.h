#pragma once

#include <QString>

class CRazenySeznam;
class CZREdit;

// The keyword lists of the book form and of the search share one set of rules, so that a word
// the form refuses is refused by the search too.

// Adds the word to the one-column list, which stays in Czech order; true when added. An empty
// word (29), a forbidden character (119), the separator '~' (44) or a word already listed, in
// any letter case (39), is refused with its message and the focus goes back to the field.
bool PridejKlicoveSlovo(CRazenySeznam& seznam, const QString& strSlovo, CZREdit* pPole);

// Removes the selected words; message 30 when none is selected.
void OdeberKlicovaSlova(CRazenySeznam& seznam);
