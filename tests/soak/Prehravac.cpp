/*
 * Brings the model to where a journal stops: each finished step is generated again from the seed,
 * its number and the model's state, checked against the recorded kind and applied. The position in
 * the journal and the number of the next step are members, so a later call with the longer list
 * goes on from there.
 */
#include "soak/Prehravac.h"

#include "soak/GeneratorOperaci.h"
#include "soak/Nahoda.h"
#include "soak/Souhrn.h"

#include <stdexcept>

void CPrehravac::Pokracuj(const QList<SZaznamDeniku>& zaznamy, CSouhrn* pSouhrn) {
    for (; m_nPrehrano < zaznamy.size(); ++m_nPrehrano) {
        const SZaznamDeniku& zaznam = zaznamy.at(m_nPrehrano);
        if (zaznam.nKrok != m_nDalsiKrok) {
            throw std::runtime_error("journal out of order");
        }
        if (zaznam.druh == SZaznamDeniku::Zacatek) {
            m_preruseny = zaznam;
            continue;
        }
        // A step killed before it wrote anything is done again, as the operator does: the run
        // stays the one its seed gives without kills.
        if (zaznam.druh == SZaznamDeniku::Preruseni && zaznam.nCasti == 0) {
            m_preruseny.reset();
            continue;
        }
        // A new source for each step makes its draws depend on the seed and the step number, not
        // on how many draws earlier steps took.
        CNahoda nahoda(m_nSeed, quint64(m_nDalsiKrok));
        const SOperace operace = VytvorOperaci(m_model, nahoda);
        if (operace.Druh() != zaznam.operace) {
            throw std::runtime_error("journal does not replay: another operation");
        }
        const SOcekavani ocekavani = m_model.Proved(operace, zaznam.nCasti);
        if (pSouhrn != nullptr) {
            QList<int> zpravy = ocekavani.vysledek.zpravy;
            // An ended step with nCasti of 0 or more also gets the closing messages of a failure;
            // a killed one does not.
            if (zaznam.nCasti >= 0 && zaznam.druh == SZaznamDeniku::Konec) {
                zpravy += CModelKnihovny::ZakonceniSelhani(operace.Druh()).first();
            }
            pSouhrn->Operace(operace.Druh(), zpravy);
            if (zaznam.cSelhani != '-') {
                pSouhrn->SelhaniZapisu(zaznam.cSelhani == 'D', zaznam.nCasti >= 0);
            }
        }
        m_preruseny.reset();
        ++m_nDalsiKrok;
    }
}
