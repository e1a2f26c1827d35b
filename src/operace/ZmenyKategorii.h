#pragma once

#include <QList>
#include <QString>

class CDatabaze;

// The writes of the category registers. Each checks the name again right before it writes,
// runs in one transaction and returns 0 or the number of the message to show (nothing is
// stored then): 5 the name is taken, 6 it belonged to a removed category, 4 a database failure.
// A name another desk stored between the check and the write gives 5 or 6 as well.

// The status of a category name in the whole table as the dialogs report it: 0 free,
// otherwise the message 5, 6 or 4.
int StavNazvuKategorie(CDatabaze& db, const QString& strNazev);

// A new active category with the next identifier of the counter (returned in nId).
int VlozKategorii(CDatabaze& db, const QString& strNazev, qint32& nId);
// The category of the current name strStary gets the name strNovy (its identifier in nId).
int PrejmenujKategorii(CDatabaze& db, const QString& strStary, const QString& strNovy, qint32& nId);
// The category stays in the table, inactive.
int OdstranKategorii(CDatabaze& db, qint32 nId);

// Whether the category may be removed: 0, 90 a book of it is in the stock (not discarded),
// 4 a database failure.
int OverOdstraneniKategorie(CDatabaze& db, qint32 nId);

// A book, the category it is to have and the one it had when the dialog listed it.
struct SPresunKnihy {
    qint32 nIdKnihy;
    qint32 nIdKategorie;
    qint32 nPuvodniKategorie;
};
// Gives each book its category, all in one transaction: 0, or message 34 with nothing
// written (a book missing, or no longer in the category it had, counts as a failure).
int PresunKnihy(CDatabaze& db, const QList<SPresunKnihy>& presuny);
