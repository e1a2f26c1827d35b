/*
 * Opens a book inside a fresh transaction, or throws, so a constructed object has its row open.
 */
#include "operace/KnihaVTransakci.h"

#include "data/DatabazovaChyba.h"

CKnihaVTransakci::CKnihaVTransakci(CDatabaze& db, qint32 nIdKnihy)
    : m_transakce(db)
    , m_kniha(&db) {
    if (!m_kniha.OtevriKnihu(nIdKnihy)) {
        throw CDatabazovaChyba(QStringLiteral("Kniha %1 už neexistuje.").arg(nIdKnihy));
    }
}
