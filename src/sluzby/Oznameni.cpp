/*
 * Each notice starts as accepted and lends that flag to the receivers by reference, so a directly
 * connected slot can refuse before the emit returns; with no receiver the answer stays true.
 */
#include "sluzby/Oznameni.h"

bool COznameni::OznamPridaniKategorie(int nIdKategorie, const QString& strNazev) {
    bool bPrijato = true;
    Q_EMIT KategoriePridana(nIdKategorie, strNazev, bPrijato);
    return bPrijato;
}

bool COznameni::OznamPrejmenovaniKategorie(int nIdKategorie, const QString& strStary,
                                           const QString& strNovy) {
    bool bPrijato = true;
    Q_EMIT KategoriePrejmenovana(nIdKategorie, strStary, strNovy, bPrijato);
    return bPrijato;
}

bool COznameni::OznamOdebraniKategorie(int nIdKategorie, const QString& strNazev) {
    bool bPrijato = true;
    Q_EMIT KategorieOdebrana(nIdKategorie, strNazev, bPrijato);
    return bPrijato;
}
