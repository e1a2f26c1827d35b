#pragma once

#include <QList>
#include <QString>

class CDatabaze;

// Rows for test fixtures, written straight into the tables; each takes its identifier from
// the IDS counter as the program would, and returns it.
struct SKniha {
    QString strKod;
    QString strNazev = QStringLiteral("Název");
    QString strAutor = QStringLiteral("Autor");
    qint32 nKategorie = -1; // -1: the first category, made when there is none
    qint32 nPrirustek = -1; // -1: the next accession number
    qint32 nDatumPorizeni = 20000101;
    float fCena = 100.0f;
};
qint32 PridejKategorii(CDatabaze& db, const QString& strNazev, bool bUkazovat = true);
qint32 PridejKlienta(CDatabaze& db, const QString& strKod, const QString& strJmeno,
                     const QString& strPrijmeni, bool bUkazovat = true);
qint32 PridejKnihu(CDatabaze& db, const SKniha& kniha);

// Lends books to a client as one loan (VYPUJCKY rows and the books' flags); returns the loan
// number. nDatumMax -1: no limit.
qint32 Pujc(CDatabaze& db, qint32 nKlient, const QList<qint32>& knihy, qint32 nDatumPujcky,
            qint32 nDatumMax);

// A return row as the returns page writes it (nDatumMax -1: the loan had no limit).
void ZapisVraceni(CDatabaze& db, qint32 nCislo, qint32 nKniha, qint32 nKlient, qint32 nDatumVraceni,
                  qint32 nDatumMax, qint32 nDatumPujcky, bool bOmezovat);
// The book comes back on 1.2.2024 without a return row: its loan rows are returned and it is
// present again.
void VratKnihu(CDatabaze& db, qint32 nKniha);

// The titles of the books or the names of the categories (strTabulka KNIHY or KATEGORIE), in
// the order the rows were added, joined by commas.
QString Nazvy(CDatabaze& db, const QString& strTabulka);

// Whether the database is on the test server rather than in a file.
bool JeNaServeru(CDatabaze& db);

// A trigger that makes every statement of the kind on the table fail ("INSERT", "UPDATE" or
// "DELETE"), for rollback tests; on a file a temporary one, gone with the connection.
// With a condition on OLD or NEW, only the rows that meet it fail.
void ZakazZapis(CDatabaze& db, const QString& strTabulka, const QString& strUdalost,
                const QString& strKdyz = {});
// Removes the trigger ZakazZapis made, so that the next attempt of a test succeeds.
void PovolZapis(CDatabaze& db, const QString& strTabulka, const QString& strUdalost);
