#pragma once

#include "operace/CteniKlientu.h"
#include "seznamy/PozadavekSeznamu.h"

#include <QString>
#include <QVariantList>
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
using SKlientSestavy = SKlient;

struct SParametrySestavy {
    qint32 nIdKategorie = -1;
    QString strKategorie;
    qint32 nDatum = 0;
    QString strDatum; // the normalised date text
    SKlientSestavy klient;
};

// A fixed report: the SELECT over KNIHY that fills it, the values bound to its placeholders in
// order, and its heading; and the same rows as the list model's request (newest code first,
// shown the other way round).
struct SDotazSestavy {
    QString strSQL;
    QVariantList aHodnoty;
    QString strNadpis;
    SPozadavekSeznamu pozadavek;
};

// The query of report nDruh (1 to 9) with its parameters; an empty one for another kind.
SDotazSestavy DotazSestavy(int nDruh, const SParametrySestavy& parametry = {});
