/*
 * Holds the program's database connection and the transactions on it. Open picks the engine from
 * the form of the address, and later calls go through m_pStroj, which is null while nothing is
 * open. Open record sets are kept in m_otevreneSety through Prihlas and Odhlas, so that Close can
 * close them while the engine still exists. CTransakce ties a rollback to the end of a scope
 * unless Potvrd went through.
 */
#include "data/Databaze.h"

#include "data/DatabazovaChyba.h"
#include "data/RecordSet.h"
#include "data/postgres/AdresaServeru.h"
#include "data/postgres/SchemaPostgres.h"
#include "data/postgres/StrojPostgres.h"
#include "data/sqlite/StrojSqlite.h"

CDatabaze::CDatabaze() = default;

CDatabaze::~CDatabaze() {
    Close();
}

void CDatabaze::Open(const QString& strCesta) {
    Close();
    const bool bServer = JeAdresaServeru(strCesta);
    // Error texts and Cesta() use this form, so a server's password reaches neither.
    const QString strPopis = bServer ? AdresaBezHesla(strCesta) : strCesta;
    try {
        if (bServer) {
            auto pStroj = std::make_unique<CStrojPostgres>(strCesta);
            // The engine stays local until its tables pass the check; if that throws, m_pStroj is
            // still null and IsOpen() stays false.
            OverTabulkyPostgres(*pStroj);
            m_pStroj = std::move(pStroj);
        } else {
            m_pStroj = std::make_unique<CStrojSqlite>(strCesta);
        }
    } catch (const CDatabazovaChyba& chyba) {
        throw CDatabazovaChyba(
            QStringLiteral("Databázi %1 nelze otevřít: %2").arg(strPopis, chyba.Popis()),
            chyba.Druh());
    }
    m_strCesta = strPopis;
}

void CDatabaze::Close() {
    // A record set closing unregisters itself, so work on a copy.
    const QList<CRecordSet*> sety = m_otevreneSety;
    for (CRecordSet* pSet : sety) {
        pSet->Close();
    }
    m_otevreneSety.clear();
    // What was not committed is rolled back as the connection goes.
    m_pStroj.reset();
    m_strCesta.clear();
}

bool CDatabaze::IsOpen() const {
    return m_pStroj != nullptr;
}

QString CDatabaze::Cesta() const {
    return m_strCesta;
}

bool CDatabaze::JeSoubor() const {
    // With nothing open the cast gets a null pointer and gives null, so the answer is false.
    return dynamic_cast<const CStrojSqlite*>(m_pStroj.get()) != nullptr;
}

CStroj& CDatabaze::Stroj() const {
    if (m_pStroj == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    return *m_pStroj;
}

void CDatabaze::Vrat() {
    if (m_pStroj != nullptr) {
        m_pStroj->Vrat();
    }
}

void CDatabaze::UvolniPamet() {
    if (m_pStroj != nullptr) {
        m_pStroj->UvolniPamet();
    }
}

void CDatabaze::Prihlas(CRecordSet* pSet) {
    if (!m_otevreneSety.contains(pSet)) {
        m_otevreneSety.append(pSet);
    }
}

void CDatabaze::Odhlas(CRecordSet* pSet) {
    m_otevreneSety.removeOne(pSet);
}

CTransakce::~CTransakce() {
    if (!m_bHotovo) {
        try {
            m_db.Vrat();
        } catch (const CDatabazovaChyba&) {
            // A destructor may run while another exception unwinds; the engine has already
            // undone what it could not keep.
        }
    }
}

void CTransakce::Potvrd() {
    m_db.Potvrd();
    // Set only after the commit returned: if it throws, the destructor still rolls back.
    m_bHotovo = true;
}
