#pragma once

#include <QString>

class CDatabaze;

// A client as the desk shows it.
struct SKlientPultu {
    qint32 nIdKlienta = -1;
    QString strKod;
    QString strPrijmeni;
    QString strJmeno;
};

// The client's code and name as the desk and the protocols show them: the code, two blanks and
// "(surname first name)".
QString TextKlienta(const QString& strKod, const QString& strPrijmeni, const QString& strJmeno);

// The client of the code, with bJenAktivni only an active one: 0, 64 when there is none, 59
// when the database failed (klient is left empty then).
int HledejKlientaPodleKodu(CDatabaze& db, const QString& strKod, bool bJenAktivni,
                           SKlientPultu& klient);

// The client of the identifier, read again after the registers corrected it. False, with
// nothing changed, when the client cannot be read, database failures included: the page then
// shows what it showed.
bool NactiKlienta(CDatabaze& db, qint32 nIdKlienta, SKlientPultu& klient);

// The clients the client list offers to pick: those shown, surnames descending (the list shows
// them ascending).
QString DotazKlientuKVyberu();
