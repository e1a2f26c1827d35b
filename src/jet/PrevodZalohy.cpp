/*
 * Decides by the header whether a restored file is a Jet database, converts it through the reader
 * process and turns failures into a result with a description. The first overload only picks the
 * source; the second does the conversion and handles its own errors.
 */
#include "jet/PrevodZalohy.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "jet/ChybaJet.h"
#include "jet/HlavickaJet.h"
#include "jet/ZdrojVProcesu.h"

#include <QFile>

SPrevodZalohy PrevedZalohuJet(const QString& strObnovenySoubor, const QString& strCil,
                              const FPrubehPrevodu& fnPrubeh) {
    if (!MaHlavickuJet(strObnovenySoubor)) {
        return {};
    }
    try {
        const CZdrojVProcesu zdroj(strObnovenySoubor);
        return PrevedZalohuJet(zdroj, strCil, fnPrubeh);
    } catch (const CChybaCtenare& chyba) {
        return {EPrevodZalohy::ChybiCtenar, chyba.Popis(), {}};
    } catch (const CChybaJet& chyba) {
        return {EPrevodZalohy::CiziJet, chyba.Popis(), {}};
    }
}

SPrevodZalohy PrevedZalohuJet(const CZdrojTabulek& zdroj, const QString& strCil,
                              const FPrubehPrevodu& fnPrubeh) {
    try {
        const CPrevodJet prevod(zdroj);
        // Asked before Proved, so a source that does not fit is refused before anything is created
        // at strCil.
        if (!prevod.Chyby().isEmpty()) {
            return {EPrevodZalohy::CiziJet, prevod.Chyby().join('\n'), {}};
        }
        SPrevodZalohy vysledek{
            EPrevodZalohy::Prevedeno, {}, prevod.Proved(strCil, fnPrubeh).poruseni};
        // The same check the restore makes of a backup of this program.
        try {
            CDatabaze db;
            db.Open(strCil);
        } catch (const CDatabazovaChyba&) {
            // Proved removes its file only when it fails itself, so a failed reopening must clean
            // up here. The block has closed db by then.
            QFile::remove(strCil);
            throw;
        }
        return vysledek;
    } catch (const CChybaJet& chyba) {
        return {EPrevodZalohy::CiziJet, chyba.Popis(), {}};
    } catch (const CDatabazovaChyba& chyba) {
        return {EPrevodZalohy::ChybaZapisu, chyba.Popis(), {}};
    }
}
