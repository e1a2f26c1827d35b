/*
 * Defines the columns of a book report and fills a list model with its rows. The price column does
 * double duty: its SQL expression is shown in the list and also summed for the total. The summary
 * query runs first, and rows are loaded only when it finds no book without a category row.
 */
#include "operace/SeznamSestavy.h"

#include "seznamy/ModelSeznamu.h"
#include "seznamy/ZdrojTabulky.h"

const QList<SSloupecSeznamu>& SloupceSestavy() {
    // The price has to stay last, because NaplnSestavu sums the expression of constLast().
    static const QList<SSloupecSeznamu> s_sloupce = {
        {QStringLiteral("Kód"), QStringLiteral("KNIHY.KOD"), EDruhSloupce::Kod},
        {QStringLiteral("Název"), QStringLiteral("KNIHY.NAZEV")},
        {QStringLiteral("Autor"), QStringLiteral("KNIHY.AUTOR")},
        {QStringLiteral("Kategorie"),
         QStringLiteral("(SELECT KATEGORIE.NAZEV FROM KATEGORIE WHERE "
                        "KATEGORIE.ID_KATEGORIE_KATEGORIE = KNIHY.ID_KATEGORIE_KNIHY)")},
        {QStringLiteral("Cena"), QStringLiteral("KNIHY.CENA"), EDruhSloupce::Cena, Qt::AlignRight},
    };
    return s_sloupce;
}

QString DataSestavy() {
    return QStringLiteral("KNIHY.ID_KNIHY_KNIHY");
}

SSouhrnSestavy NaplnSestavu(CModelSeznamu& model, CZdrojTabulky& zdroj,
                            const SPozadavekSeznamu& pozadavek) {
    SSouhrnSestavy souhrn;
    try {
        // The price total and the check for a book without its category row in one pass.
        const CZdrojTabulky::SSouhrn radky = zdroj.Souhrn(
            pozadavek, SloupceSestavy().constLast().strVyraz,
            QStringLiteral("NOT EXISTS (SELECT 1 FROM KATEGORIE WHERE "
                           "KATEGORIE.ID_KATEGORIE_KATEGORIE = KNIHY.ID_KATEGORIE_KNIHY)"));
        if (radky.bSplnena) {
            model.Vyprazdni();
            souhrn.bChybiKategorie = true;
            return souhrn;
        }
        model.Napln(pozadavek);
        souhrn.nKnih = model.rowCount();
        souhrn.dCelkem = radky.dSoucet;
    } catch (...) {
        // Whichever call threw, the caller gets an empty model together with the original
        // exception.
        model.Vyprazdni();
        throw;
    }
    return souhrn;
}
