/*
 * Looks up categories and clients by opening a record set with a query and copying fields from its
 * current row. The lookups of a single row write their outputs only after the row is found, so a
 * missing one leaves the caller's values alone. KategorieKnihy builds on NazevKategorie and is the
 * one place here that catches a database failure.
 */
#include "operace/CteniKatalogu.h"

#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"

QList<SKategorieKnih> AktivniKategorie(CDatabaze& db) {
    QList<SKategorieKnih> kategorie;
    CSetKategorie set(&db);
    set.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT"));
    for (; !set.IsEOF(); set.MoveNext()) {
        kategorie.append({set.m_ID_KATEGORIE_KATEGORIE, set.m_NAZEV});
    }
    return kategorie;
}

bool NazevKategorie(CDatabaze& db, qint32 nIdKategorie, QString& strNazev) {
    CSetKategorie kategorie(&db);
    kategorie.Open(
        QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = ?"),
        {nIdKategorie});
    if (kategorie.IsEmpty()) {
        return false;
    }
    strNazev = kategorie.m_NAZEV;
    return true;
}

bool NactiKlienta(CDatabaze& db, qint32 nIdKlienta, SKlientKnihy& klient) {
    CSetLide lide(&db);
    lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {nIdKlienta});
    if (lide.IsEmpty()) {
        return false;
    }
    klient = {lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI};
    return true;
}

QString TextKlienta(const SKlientKnihy& klient) {
    return klient.strKod + QStringLiteral("  (") + klient.strPrijmeni + QLatin1Char(' ') +
           klient.strJmeno + QLatin1Char(')');
}

bool KategorieKnihy(CDatabaze& db, qint32 nIdKnihy, qint32& nIdKategorie, QString& strNazev) {
    try {
        CSetKnihy knihy(&db);
        QString strNactena;
        // The order matters: the category's identifier comes from the book's row, so the second
        // lookup runs only when the first has found it. The name waits in strNactena until both
        // have succeeded.
        if (!knihy.OtevriKnihu(nIdKnihy) ||
            !NazevKategorie(db, knihy.m_ID_KATEGORIE_KNIHY, strNactena)) {
            return false;
        }
        nIdKategorie = knihy.m_ID_KATEGORIE_KNIHY;
        strNazev = strNactena;
        return true;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}
