#pragma once

#include "data/Databaze.h"
#include "data/SetKnihy.h"

// One book opened by its identifier inside a transaction of its own, for an operation that
// changes it. The transaction begins before the row is read, so what the operation checks is
// what it writes; it rolls back unless confirmed. A book that is gone is refused with
// CDatabazovaChyba, as any other failure of the operation.
class CKnihaVTransakci {
public:
    CKnihaVTransakci(CDatabaze& db, qint32 nIdKnihy);

    CSetKnihy& Kniha() { return m_kniha; }
    void Potvrd() { m_transakce.Potvrd(); }

private:
    // In this order: the set closes before the transaction ends.
    CTransakce m_transakce;
    CSetKnihy m_kniha;
};
