/*
 * Describes the loan protocol as data only: a single descriptor passed to the base class sets its
 * texts, columns and signature, and the base class reads and draws it.
 */
#include "reports/TiskProtokoluVypujcky.h"

// Four labels end at 5.0 + 4 * 1.3 = 10.2 lines; a fifth would end at 11.5, so the headings, rule
// and first row would have to move down with it. Shares and headings pair by position, and 15 + 40
// + 30 + 15 = 100.
CTiskProtokoluVypujcky::CTiskProtokoluVypujcky(CDatabaze& db, qint32 nCislo)
    : CTiskProtokolu(db,
                     {
                         .strTitul = QStringLiteral("Protokol o výpůjčce"),
                         .popisky = {QStringLiteral("Číslo výpůjčky"), QStringLiteral("Klient"),
                                     QStringLiteral("Provedeno dne"), QStringLiteral("Počet knih")},
                         .strMiraPopisku = QStringLiteral("Provedeno dne XX"),
                         .procentaSloupcu = {15, 40, 30, 15},
                         .nadpisySloupcu = {QStringLiteral("Kód"), QStringLiteral("Název"),
                                            QStringLiteral("Autor"), QStringLiteral("Vrátit do")},
                         .dNadpisySloupcu = 12.0,
                         .dLinkaHlavicky = 13.5,
                         .dPrvniRadek = 14.0,
                         .nRezervaDole = 6,
                         .bPodpis = true,
                         .bPosledniSloupecDoKraje = false,
                         .nZpravaNenalezeno = 107,
                         .fnNacti = NactiTextyVypujcky,
                         .strJmenoSouboru = QStringLiteral("vypujcka-%1.pdf"),
                     },
                     nCislo) {}
