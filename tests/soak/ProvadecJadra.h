#pragma once

#include "data/Databaze.h"
#include "settings/Nastaveni.h"
#include "soak/Provadec.h"

// The operations through the functions of the core, on the database and the settings file
// of the working folder (the process's current folder). Each runs the screen's sequence: its
// lookups, the additions its lists make with the screen's own refusals, its question answered
// yes, then the store, as the page or dialog calls the core.
class CProvadecJadra : public CProvadec {
public:
    CProvadecJadra();

    SVysledekOperace Proved(const SOperace& operace) override;
    CDatabaze& Databaze() override { return m_db; }

private:
    void Pujc(const SPujceni& o, SVysledekOperace& v);
    void Vrat(const SVraceni& o, SVysledekOperace& v);
    void Prodluz(const SProdlouzeni& o, SVysledekOperace& v);
    void VlozKnihu(const SNovaKniha& o, SVysledekOperace& v);
    void OpravKnihu(const SOpravaKnihy& o, SVysledekOperace& v);
    void VymazKnihu(const SVymazaniKnihy& o, SVysledekOperace& v);
    void Vyrad(const SVyrazeni& o, SVysledekOperace& v);
    void ZrusVyrazeni(const SZruseniVyrazeni& o, SVysledekOperace& v);
    void VlozKlienta(const SNovyKlient& o, SVysledekOperace& v);
    void OpravKlienta(const SOpravaKlienta& o, SVysledekOperace& v);
    void OdstranKlienta(const SOdstraneniKlienta& o, SVysledekOperace& v);
    void VlozKategorii(const SNovaKategorie& o, SVysledekOperace& v);
    void PrejmenujKategorii(const SPrejmenovaniKategorie& o, SVysledekOperace& v);
    void OdstranKategorii(const SOdstraneniKategorie& o, SVysledekOperace& v);
    void Presun(const SPresunKnih& o, SVysledekOperace& v);
    void Zalohuj(SVysledekOperace& v);
    void Obnov(SVysledekOperace& v);
    void ZmenNastaveni(const SZmenaNastaveni& o, SVysledekOperace& v);
    // Opens the database again after the backup's copy; message 2 when it cannot.
    void Otevri(SVysledekOperace& v);

    CDatabaze m_db;
    CNastaveni m_nastaveni;
};
