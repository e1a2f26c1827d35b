#include "reports/PrikazySestav.h"

#include "app/MainFrame.h"
#include "reports/DlgDatumProdleni.h"
#include "reports/DlgKategorieSestavy.h"
#include "reports/DlgKodKlienta.h"
#include "reports/DlgProdleniKlienta.h"
#include "reports/PozadavekSestavy.h"
#include "sluzby/Prikazy.h"

bool JePrikazSestavy(int nId) {
    return DruhSestavyPrikazu(nId) != SESTAVA_ZADNA;
}

int DruhSestavyPrikazu(int nId) {
    switch (nId) {
    case ID_SESTAVA_V_KNIHOVNE:
        return SESTAVA_V_KNIHOVNE;
    case ID_SESTAVA_VYPUJCENE:
        return SESTAVA_VYPUJCENE;
    case ID_SESTAVA_VSECHNY:
        return SESTAVA_VSECHNY;
    case ID_SESTAVA_VYRAZENE:
        return SESTAVA_VYRAZENE;
    case ID_SESTAVA_KATEGORIE:
        return SESTAVA_KATEGORIE;
    case ID_SESTAVA_PRODLENI:
        return SESTAVA_PRODLENI;
    case ID_SESTAVA_VYPUJCKY_KLIENTA:
        return SESTAVA_VYPUJCKY_KLIENTA;
    case ID_SESTAVA_HISTORIE_KLIENTA:
        return SESTAVA_HISTORIE_KLIENTA;
    case ID_SESTAVA_PRODLENI_KLIENTA:
        return SESTAVA_PRODLENI_KLIENTA;
    default:
        return SESTAVA_ZADNA;
    }
}

std::optional<PozadavekPohledu> PozadavekPrikazuSestavy(int nId, QWidget* pRodic) {
    const int nDruh = DruhSestavyPrikazu(nId);
    SParametrySestavy parametry;
    switch (nDruh) {
    case SESTAVA_ZADNA:
        return std::nullopt;
    case SESTAVA_KATEGORIE: {
        CDlgKategorieSestavy dialog(pRodic);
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
        CDlgKodKlienta dialog(pRodic);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        parametry.klient = dialog.m_klient;
        break;
    }
    case SESTAVA_PRODLENI_KLIENTA: {
        CDlgProdleniKlienta dialog(pRodic);
        if (dialog.exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        parametry.klient = dialog.m_klient;
        parametry.nDatum = dialog.m_nDatum;
        parametry.strDatum = dialog.m_strDatum;
        break;
    }
    default:
        break;
    }
    return PozadavekSestavy(nDruh, parametry);
}

void ProvedPrikazSestavy(int nId, QWidget* pRodic) {
    std::optional<PozadavekPohledu> pozadavek = PozadavekPrikazuSestavy(nId, pRodic);
    CMainFrame* pRam = CMainFrame::Hlavni();
    if (pozadavek && pRam != nullptr) {
        pRam->PrepniPohled(*pozadavek);
    }
}
