#pragma once

#include "app/PozadavekPohledu.h"

#include <QString>
#include <QtGlobal>

// The report kinds: the menu item of the fixed report shown is disabled by comparing with it.
enum EDruhSestavy : int {
    SESTAVA_ZADNA = -1,
    SESTAVA_VYHLEDAVANI = 0,
    SESTAVA_VYPUJCKY_KLIENTA = 1,
    SESTAVA_KATEGORIE = 2,
    SESTAVA_HISTORIE_KLIENTA = 3,
    SESTAVA_PRODLENI = 4,
    SESTAVA_VYPUJCENE = 5,
    SESTAVA_VYRAZENE = 6,
    SESTAVA_V_KNIHOVNE = 7,
    SESTAVA_VSECHNY = 8,
    SESTAVA_PRODLENI_KLIENTA = 9,
};

// What the parameter dialogs give the reports that need them.
struct SKlientSestavy {
    qint32 nId = -1;
    QString strKod; // as stored
    QString strJmeno;
    QString strPrijmeni;
};

struct SParametrySestavy {
    qint32 nIdKategorie = -1;
    QString strKategorie;
    qint32 nDatum = 0;
    QString strDatum; // the normalised date text
    SKlientSestavy klient;
};

// The request for the report view that shows report nDruh (1 to 9) with its query, its bound
// values, its heading and its kind.
PozadavekPohledu PozadavekSestavy(int nDruh, const SParametrySestavy& parametry = {});
