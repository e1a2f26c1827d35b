#pragma once

#include "soak/RadkyTabulek.h"

#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <utility>

// Everything the database holds, table by table, each ordered by its key.
struct SDataKnihovny {
    std::map<qint32, SRadekKnihy> knihy;
    std::map<qint32, SRadekKlienta> klienti;
    std::map<qint32, SRadekKategorie> kategorie;
    std::map<std::pair<qint32, qint32>, SRadekVypujcky> vypujcky;
    std::map<std::pair<qint32, qint32>, SRadekVraceni> vraceni;
    SRadekIds ids;
    // Rows the database holds twice under one key: no operation may ever write such a row.
    QString strDvojity;

    bool operator==(const SDataKnihovny&) const = default;
};

// The settings the operations depend on, as the settings file stores them.
struct SNastaveniKnihovny {
    quint16 nTiskPujcky = 2;
    quint16 nTiskVraceni = 2;
    bool bNeomezovat = false;
    qint32 nDnuVypujcky = 30;
    bool bCteckaKodu = false;

    bool operator==(const SNastaveniKnihovny&) const = default;
};

// The whole world one run works on: the database, the settings file and the backup file the
// export last wrote (none until the first export).
struct SStavKnihovny {
    SDataKnihovny data;
    SNastaveniKnihovny nastaveni;
    std::shared_ptr<const SDataKnihovny> zaloha;
    QDate dnes = QDate(2024, 9, 2);
};

// The first row where the database differs from the model, as one line naming the table, the
// row's key and the column with both values; empty when they hold the same rows.
QString PrvniRozdil(const SDataKnihovny& model, const SDataKnihovny& databaze);
QString PrvniRozdil(const SNastaveniKnihovny& model, const SNastaveniKnihovny& soubor);
