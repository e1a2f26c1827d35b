#pragma once

// The private window messages of the desk and the typed calls that stand for them here.
// All are synchronous, as the messages were, except 0x80F. The entry view passes each notice
// of the services on to its active page.
//
// clang-format off
//  0x7E9        Enter in a typed field           CRodicPole::PoleEnter(field)           controls/RodicPole.h
//  0x7EB        history text of a typed field    CRodicPole::PoleHistorie(field, text)  controls/RodicPole.h
//  0x800        previous record                  CPage::Navigace(ENavigace::Predchozi)  desk/Page.h
//  0x801        next record                      CPage::Navigace(ENavigace::Dalsi)
//  0x802        first record                     CPage::Navigace(ENavigace::Prvni)
//  0x803        last record                      CPage::Navigace(ENavigace::Posledni)
//  0x804        40 records toward the first      CPage::Navigace(ENavigace::StrankaZpet)
//  0x805        40 records toward the last       CPage::Navigace(ENavigace::StrankaVpred)
//  0x806-0x80B  state of those commands          CPage::NavigacePovolena(ENavigace)
//  0x80C        print the protocol now           CSluzbaTisku::Tiskni(protocol, false, page)  sluzby/SluzbaTisku.h
//  0x80D        books changed category           COznameni::KategorieZmeneny -> CPage::KategorieZmeneny()  sluzby/Oznameni.h
//  (new)        category created, renamed,       COznameni::KategoriePridana / KategoriePrejmenovana /
//               removed                          KategorieOdebrana -> the same CPage calls
//  (new)        client stored, corrected,        COznameni::KlientPridan / KlientOpraven / KlientOdstranen -> CPage
//               removed
//  0x80E        settings changed                 COznameni::NastaveniZmeneno -> CPage::NastaveniZmeneno()
//  0x80F        open the details of a row        a queued QMetaObject::invokeMethod of the dialog's OtevriDetail(int row)
// clang-format on
