#pragma once

#include <QString>
#include <QStringList>

class CRazenySeznam;
class CZREdit;

// The keyword lists of the book forms, the browsing page, the book details and the search share
// one look and one set of rules, so that a word the form refuses is refused by the search too.

// One column "Klíčová slova" of nSirka pixels; the list keeps its own order, so a click on the
// heading sorts nothing.
void PripravSeznamSlov(CRazenySeznam& seznam, int nSirka);
// Replaces the rows with the words, in their order.
void ZobrazSlova(CRazenySeznam& seznam, const QStringList& slova);
// The words listed, from the top.
QStringList SlovaSeznamu(const CRazenySeznam& seznam);

// Adds the word to the one-column list, which stays in Czech order; true when added. An empty
// word (29), a forbidden character (119), the separator '~' (44) or a word already listed, in
// any letter case (39), is refused with its message and the focus goes back to the field.
bool PridejKlicoveSlovo(CRazenySeznam& seznam, const QString& strSlovo, CZREdit* pPole);

// Removes the selected words; message 30 when none is selected.
void OdeberKlicovaSlova(CRazenySeznam& seznam);
