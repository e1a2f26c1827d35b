/*
 * Proposes an accession number and stores a new book, giving a message number where the database
 * fails. VlozKnihu takes the identifier, stores the row and raises the highest accession number in
 * one transaction, which is confirmed last.
 */
#include "operace/NovaKniha.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Identifikatory.h"
#include "data/SetKnihy.h"
#include "operace/KontrolaKnihy.h"

int NavrhniPrirustekKnihy(CDatabaze& db, qint32& nPrirustek) {
    try {
        nPrirustek = NavrhniPrirustek(db);
        return 0;
    } catch (const CDatabazovaChyba&) {
        return 31;
    }
}

int VlozKnihu(CDatabaze& db, const SHodnotyKnihy& hodnoty, qint32& nId) {
    try {
        CTransakce transakce(db);
        CSetKnihy knihy(&db);
        // Selects no row; the set is opened only to append one.
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE FALSE"));
        knihy.AddNew();
        knihy.m_ID_KNIHY_KNIHY = VezmiCislo(db, ECitac::Knihy);
        ZapisDoSetu(hodnoty, knihy);
        // ZapisDoSetu does not touch these columns, so the state of a book in stock is set here.
        knihy.m_ID_LIDE_KNIHY = -1;
        knihy.m_ID_VYPUJCKY_KNIHY = -1;
        knihy.m_VYRAZENO = false;
        knihy.m_VYPUJCENO = false;
        knihy.m_DATUM_VYRAZENI = -1;
        const qint32 nNova = knihy.m_ID_KNIHY_KNIHY;
        knihy.Update();
        ZvysPrirustekMax(db, hodnoty.nPrirustek);
        transakce.Potvrd();
        nId = nNova;
        return 0;
    } catch (const CDatabazovaChyba& chyba) {
        // The transaction is local to the try block and has already ended here, so the duplicate
        // check runs outside it. The empty SKontrolaKnihy stands for a new book.
        return chyba.Druh() == CDatabazovaChyba::EDruh::Jedinecnost
                   ? ZpravaDuplicity(db, {}, hodnoty.strKod, hodnoty.nPrirustek, 34)
                   : 34;
    }
}
