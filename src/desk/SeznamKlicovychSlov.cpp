/*
 * Applies the keyword rules to a one-column CRazenySeznam, where the rows are the only store of
 * the words. ZobrazSlova fills it and SlovaSeznamu reads it back, while PridejKlicoveSlovo and
 * OdeberKlicovaSlova change it and report refusals by message number.
 */
#include "desk/SeznamKlicovychSlov.h"

#include "common/Zpravy.h"
#include "controls/KontrolaZnaku.h"
#include "controls/ZREdit.h"
#include "desk/RazenySeznam.h"

#include <QHeaderView>

namespace {

// Returns the message number of the first rule broken, 0 when the word may be added.
int ChybaSlova(const CRazenySeznam& seznam, const QString& strSlovo) {
    if (strSlovo.isEmpty()) {
        return 29;
    }
    if (strSlovo.contains(u'~')) {
        return 44;
    }
    for (int nRadek = 0; nRadek < seznam.PocetRadku(); ++nRadek) {
        // Letter case is ignored here although the sorting counts it: with "Historie" listed,
        // "historie" is refused.
        if (seznam.Text(nRadek, 0).compare(strSlovo, Qt::CaseInsensitive) == 0) {
            return 39;
        }
    }
    return 0;
}

} // namespace

void PripravSeznamSlov(CRazenySeznam& seznam, int nSirka) {
    seznam.NastavZahlavi({QStringLiteral("Klíčová slova")});
    seznam.NastavSirkySloupcu({nSirka});
    seznam.horizontalHeader()->setSectionsClickable(false);
}

void ZobrazSlova(CRazenySeznam& seznam, const QStringList& slova) {
    seznam.Vyprazdni();
    for (const QString& strSlovo : slova) {
        seznam.PridejRadek({CRazenySeznam::Bunka(strSlovo)});
    }
}

QStringList SlovaSeznamu(const CRazenySeznam& seznam) {
    QStringList slova;
    for (int nRadek = 0; nRadek < seznam.PocetRadku(); ++nRadek) {
        slova.append(seznam.Text(nRadek, 0));
    }
    return slova;
}

bool PridejKlicoveSlovo(CRazenySeznam& seznam, const QString& strSlovo, CZREdit* pPole) {
    // An empty word passes the character check, so the order of the two checks shows nowhere.
    if (!KontrolaZnaku(strSlovo, pPole)) {
        return false;
    }
    if (const int nZprava = ChybaSlova(seznam, strSlovo); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        pPole->setFocus();
        return false;
    }
    seznam.PridejRadek({CRazenySeznam::Bunka(strSlovo)});
    // The word was appended at the end, so the list is sorted again after each addition.
    seznam.SeradPodle(0);
    return true;
}

void OdeberKlicovaSlova(CRazenySeznam& seznam) {
    const QList<int> radky = seznam.VybraneRadky();
    if (radky.isEmpty()) {
        CZprava(30).Zobraz();
        return;
    }
    // Goes from the bottom up: with rows 2 and 5 selected, removing 2 first would turn 5 into 4.
    for (auto it = radky.crbegin(); it != radky.crend(); ++it) {
        seznam.OdeberRadek(*it);
    }
}
