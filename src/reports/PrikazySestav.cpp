/*
 * Turns report commands into requests for the report view. The table pairs each command with its
 * report kind and serves both the lookup and the registration, so a command missing from it is
 * neither found nor registered. When a command runs, PozadavekPrikazuSestavy asks for the
 * parameters its report needs, and the request goes to the caller's handler or, without one, to
 * the view switcher.
 */
#include "reports/PrikazySestav.h"

#include "reports/DlgDatumProdleni.h"
#include "reports/DlgKategorieSestavy.h"
#include "reports/DlgKodKlienta.h"
#include "reports/DlgProdleniKlienta.h"
#include "reports/PozadavekSestavy.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "sluzby/Sluzby.h"
#include "sluzby/TabulkaPrikazu.h"

#include <utility>

namespace {

// Each command of the menu "Sestava" and the report it shows.
constexpr std::pair<int, int> aSestavyPrikazu[] = {
    {ID_SESTAVA_V_KNIHOVNE, SESTAVA_V_KNIHOVNE},
    {ID_SESTAVA_VYPUJCENE, SESTAVA_VYPUJCENE},
    {ID_SESTAVA_VSECHNY, SESTAVA_VSECHNY},
    {ID_SESTAVA_VYRAZENE, SESTAVA_VYRAZENE},
    {ID_SESTAVA_KATEGORIE, SESTAVA_KATEGORIE},
    {ID_SESTAVA_PRODLENI, SESTAVA_PRODLENI},
    {ID_SESTAVA_VYPUJCKY_KLIENTA, SESTAVA_VYPUJCKY_KLIENTA},
    {ID_SESTAVA_HISTORIE_KLIENTA, SESTAVA_HISTORIE_KLIENTA},
    {ID_SESTAVA_PRODLENI_KLIENTA, SESTAVA_PRODLENI_KLIENTA},
};

} // namespace

int DruhSestavyPrikazu(int nId) {
    for (const auto& [nPrikaz, nDruh] : aSestavyPrikazu) {
        if (nPrikaz == nId) {
            return nDruh;
        }
    }
    // Also the mark by which PozadavekPrikazuSestavy recognises a command that is not a report.
    return SESTAVA_ZADNA;
}

// Gives nullopt both for a command outside the table and for a cancelled dialog, so callers need
// one test to do nothing.
std::optional<PozadavekPohledu> PozadavekPrikazuSestavy(int nId, CSluzby& sluzby, QWidget* pRodic) {
    const int nDruh = DruhSestavyPrikazu(nId);
    // Each case fills just the fields its report asks for; the others keep their defaults.
    SParametrySestavy parametry;
    switch (nDruh) {
    case SESTAVA_ZADNA:
        return std::nullopt;
    case SESTAVA_KATEGORIE: {
        CDlgKategorieSestavy dialog(sluzby, pRodic);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        parametry.nIdKategorie = dialog.m_nIdKategorie;
        parametry.strKategorie = dialog.m_strNazev;
        break;
    }
    case SESTAVA_PRODLENI: {
        CDlgDatumProdleni dialog(pRodic);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        parametry.nDatum = dialog.m_nDatum;
        parametry.strDatum = dialog.m_strDatum;
        break;
    }
    case SESTAVA_VYPUJCKY_KLIENTA:
    case SESTAVA_HISTORIE_KLIENTA: {
        CDlgKodKlienta dialog(sluzby, pRodic);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        parametry.klient = dialog.m_klient;
        break;
    }
    case SESTAVA_PRODLENI_KLIENTA: {
        CDlgProdleniKlienta dialog(sluzby, pRodic);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        parametry.klient = dialog.m_klient;
        parametry.nDatum = dialog.m_nDatum;
        parametry.strDatum = dialog.m_strDatum;
        break;
    }
    // The remaining kinds need no dialog and go on with default parameters.
    default:
        break;
    }
    return PozadavekSestavy(nDruh, parametry);
}

void PridejPrikazySestav(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled,
                         const std::function<void(PozadavekPohledu& pozadavek)>& fnPredej,
                         const std::function<bool(int nId)>& fnPovolen) {
    // fnPredej is copied, since the handler runs after this function has returned; sluzby is held
    // by reference and pPohled as a pointer, so they must still exist then.
    const auto fnProved = [&sluzby, pPohled, fnPredej](int nId) {
        std::optional<PozadavekPohledu> pozadavek = PozadavekPrikazuSestavy(nId, sluzby, pPohled);
        if (!pozadavek) {
            return;
        }
        // An empty fnPredej means the caller does not take requests itself, so the view is
        // switched instead.
        if (fnPredej) {
            fnPredej(*pozadavek);
        } else {
            sluzby.Pohledy().PrepniPohled(*pozadavek);
        }
    };
    // One handler serves the whole table; it gets the command's number and looks up the kind when
    // it runs.
    for (const auto& [nPrikaz, nDruh] : aSestavyPrikazu) {
        prikazy.Pridej(nPrikaz, fnProved, fnPovolen);
    }
}
