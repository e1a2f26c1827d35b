#pragma once

#include "operace/UdajeKlienta.h"

#include <QList>
#include <QString>

class CDatabaze;

// The reads of the client register for the dialogs that show clients. Each returns 0 or the
// number of the message to show; 13 is a database failure, 49 no memory.

// A client as the lists and the reports name them.
struct SKlient {
    qint32 nId = -1;
    QString strKod; // as stored
    QString strJmeno;
    QString strPrijmeni;
};

// The active client of the code (letter case ignored) with its data as the edit dialog shows
// them: the optional values only where their flag is on, the birth date as its text. 15 no
// client has the code, 16 the client is removed.
int NactiKlienta(CDatabaze& db, const QString& strKod, qint32& nId, SUdajeKlienta& udaje);
// The data of the client with the identifier, removed or not, as NactiKlienta gives them;
// with no such client they stay empty (and the result is 0).
int NactiDetailKlienta(CDatabaze& db, qint32 nId, SUdajeKlienta& udaje);
// The active clients in the order they were added; the list is empty after a failure.
int NactiKlienty(CDatabaze& db, QList<SKlient>& klienti);
// The client of the code (letter case ignored); bJenAktivni: a removed client counts as none.
// 15 none (an empty code is none too).
int NajdiKlienta(CDatabaze& db, const QString& strKod, bool bJenAktivni, SKlient& klient);
