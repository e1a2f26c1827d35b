#pragma once

#include "data/Stroj.h"
#include "data/postgres/SchemaPostgres.h"
#include "data/postgres/StrojPostgres.h"
#include "support/ServerPostgres.h"

#include <QStringList>
#include <QTest>
#include <memory>

// Every test here needs the program's own server; one that cannot start fails the test.
#define VYZADUJ_SERVER()                                                                           \
    QVERIFY2(CServerPostgres::Sdileny().Bezi(), qPrintable(CServerPostgres::Sdileny().Chyba()))

// A connection to a new empty database of the test server.
inline std::unique_ptr<CStrojPostgres> NovaDatabaze() {
    CServerPostgres& server = CServerPostgres::Sdileny();
    return std::make_unique<CStrojPostgres>(server.Adresa(server.NovaDatabaze()));
}

// The same with the program's schema made in it.
inline std::unique_ptr<CStrojPostgres> NovaKnihovna() {
    std::unique_ptr<CStrojPostgres> pStroj = NovaDatabaze();
    VytvorSchemaPostgres(*pStroj);
    return pStroj;
}

// The first column of every row, as texts.
inline QStringList Sloupec(CStroj& stroj, const QString& strSQL, const QVariantList& hodnoty = {}) {
    const std::unique_ptr<CPrikazStroje> pPrikaz = stroj.Priprav(strSQL);
    pPrikaz->Svaz(hodnoty);
    QStringList texty;
    while (pPrikaz->Krok()) {
        texty.append(pPrikaz->Text(0));
    }
    return texty;
}
