#pragma once

#include <QString>

// A client's code and names read by the identifier, after the registers corrected them. False,
// with nothing changed, when the client cannot be read, database failures included: the page
// then shows what it showed.
bool NactiKlienta(qint32 nIdKlienta, QString& strKod, QString& strPrijmeni, QString& strJmeno);
