#pragma once

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"

#include <QtGlobal>

// The frame that the changes of the client and the category registers share: the status of a
// key (a client's code, a category's name) as a message, a database failure as the register's
// message, and one row written in one transaction. The registers never delete a row: a
// removed one stays, inactive, and keeps its key.

// A register's messages: the key is an active row's, the key is a removed row's, the database
// failed.
struct SZpravyRegistru {
    int nObsazeny;
    int nByvaly;
    int nChyba;

    // The message for the result of a look-up of the key (CSetLide::NajdiKod,
    // CSetKategorie::NajdiNazev): 0 while the key is free.
    int Stav(qint32 nNalezeny) const {
        if (nNalezeny >= 0) {
            return nObsazeny;
        }
        if (nNalezeny == -2) {
            return nByvaly;
        }
        return nNalezeny == -1 ? 0 : nChyba;
    }
};

// Runs one change: its message, or the register's failure message when the database fails
// under it (every transaction begun inside has rolled back by then).
template <class Fn>
int ZmenRegistr(const SZpravyRegistru& zpravy, Fn&& fnZmena) {
    try {
        return fnZmena();
    } catch (const CDatabazovaChyba&) {
        return zpravy.nChyba;
    }
}

// The same for a change that writes a key: when a unique index refuses it (another desk has
// stored the key between the check and the write), the key's status as the check gives it now.
template <class FnStav, class Fn>
int ZmenRegistrKlic(const SZpravyRegistru& zpravy, FnStav&& fnStavKlice, Fn&& fnZmena) {
    try {
        return fnZmena();
    } catch (const CDatabazovaChyba& chyba) {
        if (chyba.Druh() == CDatabazovaChyba::EDruh::Jedinecnost) {
            if (const int nZprava = fnStavKlice()) {
                return nZprava;
            }
        }
        return zpravy.nChyba;
    }
}

// A new row whose identifier column nSloupecId takes the counter's next number, the rest
// filled by fnVypln; nId gets the identifier once the row is stored.
template <class TSet, class Fn>
void PridejRadek(CDatabaze& db, TSet& set, ECitac citac, qint32& nSloupecId, qint32& nId,
                 Fn&& fnVypln) {
    CTransakce transakce(db);
    set.AddNew();
    nSloupecId = VezmiCislo(db, citac);
    fnVypln();
    // After the update the set is back on the row it stood on.
    const qint32 nNovy = nSloupecId;
    set.Update();
    transakce.Potvrd();
    nId = nNovy;
}

// Writes what fnUprava sets on the row the set stands on, in one transaction; fnUprava tells
// whether it changed anything, and a row left as it was is not written (the transaction
// rolls back). The failure message when the set stands on no row.
template <class TSet, class Fn>
int UpravRadek(CDatabaze& db, TSet& set, int nChyba, Fn&& fnUprava) {
    if (set.IsEOF()) {
        return nChyba;
    }
    CTransakce transakce(db);
    set.Edit();
    if (!fnUprava()) {
        set.CancelUpdate();
        return 0;
    }
    set.Update();
    transakce.Potvrd();
    return 0;
}

// The row the set stands on becomes inactive; a row already inactive stays so.
template <class TSet>
int SkryjRadek(CDatabaze& db, TSet& set, int nChyba) {
    return UpravRadek(db, set, nChyba, [&set] {
        set.m_UKAZOVAT = false;
        return true;
    });
}
