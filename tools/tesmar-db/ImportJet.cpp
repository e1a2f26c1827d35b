/*
 * Converts the tables of a source into a temporary database and gives it the requested name as the
 * very last step. The object docasna owns the temporary file, so an early return needs no clean-up
 * of its own: the destructor removes whatever was written. Errors of the reader and of the
 * database end as a message and a code.
 */
#include "ImportJet.h"

#include "DocasnaDatabaze.h"
#include "data/DatabazovaChyba.h"
#include "jet/ChybaJet.h"
#include "jet/PrevodJet.h"

#include <QFileInfo>

namespace {

constexpr int nPoruseni = 1;
constexpr int nChyba = 2;

// The common end of a refusal: the reason, then a line saying nothing was taken over, and the code
// 2.
int Selhani(SVystupImportu& vystup, const QString& strPopis) {
    vystup.chyby << "tesmar-db: " << strPopis << '\n';
    vystup.chyby << "tesmar-db: databáze nebyla převzata.\n";
    return nChyba;
}

} // namespace

int ImportujJet(const CZdrojTabulek& zdroj, const QString& strSoubor, bool bStrict,
                SVystupImportu vystup) {
    // Tested early to spare a useless conversion; Prejmenuj guards again against a file that
    // appears in the meantime.
    if (QFileInfo::exists(strSoubor)) {
        return Selhani(vystup,
                       QStringLiteral("Soubor %1 již existuje, nepřepíše se.").arg(strSoubor));
    }
    CDocasnaDatabaze docasna(strSoubor);
    SVysledekPrevodu vysledek;
    try {
        const CPrevodJet prevod(zdroj);
        for (const QString& strNavic : prevod.Navic()) {
            vystup.vystup << strNavic << '\n';
        }
        if (!prevod.Chyby().isEmpty()) {
            // Selhani prefixes only the first message, so the separator carries the prefix for the
            // others.
            return Selhani(vystup, prevod.Chyby().join(QStringLiteral("\ntesmar-db: ")));
        }
        // Stays empty when the output is not a terminal, which keeps the '\r' lines out of
        // redirected reports.
        FPrubehPrevodu fnPrubeh;
        if (vystup.bTerminal) {
            fnPrubeh = [&vystup](const QString& strTabulka, qint64 nHotovo, qint64 nCelkem) {
                vystup.vystup << '\r' << strTabulka << ": " << nHotovo << " / " << nCelkem;
                if (nHotovo >= nCelkem) {
                    vystup.vystup << '\n';
                }
                vystup.vystup.flush();
            };
        }
        vysledek = prevod.Proved(docasna.Cesta(), fnPrubeh);
    } catch (const CChybaJet& chyba) {
        return Selhani(vystup, chyba.Popis());
    } catch (const CDatabazovaChyba& chyba) {
        return Selhani(vystup, chyba.Popis());
    }

    for (const SPrevedenaTabulka& tabulka : vysledek.tabulky) {
        vystup.vystup << tabulka.strJmeno << ": převzato řádků " << tabulka.nRadku;
        if (tabulka.nNull > 0) {
            vystup.vystup << ", hodnot NULL uložených jako prázdné " << tabulka.nNull;
        }
        vystup.vystup << '\n';
    }
    for (const QString& strPoruseni : vysledek.poruseni) {
        vystup.vystup << strPoruseni << '\n';
    }
    if (!vysledek.poruseni.isEmpty()) {
        vystup.vystup << "Nalezeno porušení: " << vysledek.poruseni.size() << ".\n";
    }
    // Comes after the listing, so the user sees which breaches stopped the import.
    if (!vysledek.poruseni.isEmpty() && bStrict) {
        vystup.chyby << "tesmar-db: s volbou --strict se databáze s porušením nepřevezme, "
                        "soubor "
                     << strSoubor << " nebyl vytvořen.\n";
        return nPoruseni;
    }
    QString strChyba;
    if (!docasna.Prejmenuj(strChyba)) {
        return Selhani(vystup, strChyba);
    }
    vystup.vystup << "Databáze " << strSoubor
                  << (vysledek.poruseni.isEmpty() ? " je převzata a v pořádku.\n"
                                                  : " je převzata i s porušeními.\n");
    return 0;
}
