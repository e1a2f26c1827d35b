#pragma once

#include <QString>
#include <Qt>

// What a column shows, which tells how it sorts and how a value read from a table is written:
// texts and codes in Czech order with letter case counting; dates (date numbers), whole numbers
// and prices by their value.
enum class EDruhSloupce { Text, Kod, Datum, Cislo, Cena };

constexpr bool RadiHodnotou(EDruhSloupce eDruh) {
    return eDruh == EDruhSloupce::Datum || eDruh == EDruhSloupce::Cislo ||
           eDruh == EDruhSloupce::Cena;
}

struct SSloupecSeznamu {
    QString strNadpis;
    // For rows read from a table: a column of the table or an expression on its row ("KOD",
    // "PRIJMENI || ' ' || JMENO", a subquery). Rows held in memory bring their cells along.
    QString strVyraz;
    EDruhSloupce eDruh = EDruhSloupce::Text;
    Qt::Alignment zarovnani = Qt::AlignLeft;
};
