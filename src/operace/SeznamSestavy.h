#pragma once

#include "seznamy/PozadavekSeznamu.h"
#include "seznamy/SloupecSeznamu.h"

#include <QList>
#include <QString>

class CModelSeznamu;
class CZdrojTabulky;

// The report list's columns over KNIHY: "Kód", "Název", "Autor", "Kategorie" (the name of the
// book's category, read with the row) and "Cena" (right, by value); each row's data is the
// book's identifier.
const QList<SSloupecSeznamu>& SloupceSestavy();
QString DataSestavy();

struct SSouhrnSestavy {
    // A book of the report has no category row: the model stays empty.
    bool bChybiKategorie = false;
    int nKnih = 0;
    // The prices summed by the engine, as doubles of the single-precision values.
    double dCelkem = 0.0;
};

// Fills the model (set up with SloupceSestavy over zdroj) with the report's rows. Before it
// takes any row the engine is asked whether a book of the report lacks its category; the
// model then stays empty. Throws CDatabazovaChyba and std::bad_alloc, the model empty then.
SSouhrnSestavy NaplnSestavu(CModelSeznamu& model, CZdrojTabulky& zdroj,
                            const SPozadavekSeznamu& pozadavek);
