#pragma once

#include "operace/UdajeKlienta.h"

#include <QString>

class CDatabaze;

// The writes of the client registers. Each checks the code again right before it writes, runs
// in one transaction and returns 0 or the number of the message to show (nothing is stored
// then): 11 the code is taken, 12 it belonged to a removed client, 13 a database failure. A
// code another desk stored between the check and the write gives 11 or 12 as well.

// A new active client with the next identifier of the counter (returned in nId).
int VlozKlienta(CDatabaze& db, const SUdajeKlienta& udaje, qint32& nId);
// Writes the columns that differ from the stored row of the client loaded with the code
// strPuvodniKod (its identifier returned in nId); with no difference nothing is written.
int OpravKlienta(CDatabaze& db, const QString& strPuvodniKod, const SUdajeKlienta& udaje,
                 qint32& nId);
// The client stays in the table, inactive.
int OdstranKlienta(CDatabaze& db, qint32 nId);

// The status of a client code in the whole table as the dialogs report it: 0 free, otherwise
// the message 11, 12 or 13.
int StavKoduKlienta(CDatabaze& db, const QString& strKod);

// Whether the client of the code may be removed: 0 (its identifier in nId), 15 no client has
// the code, 89 a book is still lent to the client, 13 a database failure. Removed clients are
// found too: removing one again changes nothing.
int OverOdstraneniKlienta(CDatabaze& db, const QString& strKod, qint32& nId);
