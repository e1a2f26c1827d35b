/*
 * Describes the return protocol as data only: one descriptor of texts, column shares and vertical
 * positions goes to the base class, which does the loading and drawing.
 */
#include "reports/TiskProtokoluVraceni.h"

// The three labels take 5.0 + 3 * 1.3 = 8.9 lines, so the headings at 10.7 clear them. The six
// shares match the six headings by position and add up to 100.
CTiskProtokoluVraceni::CTiskProtokoluVraceni(CDatabaze& db, qint32 nCislo)
    : CTiskProtokolu(
          db,
          {
              .strTitul = QStringLiteral("Protokol o vrácení knih"),
              .popisky = {QStringLiteral("Číslo vrácení"), QStringLiteral("Datum vrácení"),
                          QStringLiteral("Počet knih")},
              .strMiraPopisku = QStringLiteral("Datum vrácení XX"),
              .procentaSloupcu = {15, 25, 15, 25, 10, 10},
              .nadpisySloupcu = {QStringLiteral("Kód knihy"), QStringLiteral("Název knihy"),
                                 QStringLiteral("Kód klienta"), QStringLiteral("Jméno klienta"),
                                 QStringLiteral("Půjčka"), QStringLiteral("Prodlení")},
              .dNadpisySloupcu = 10.7,
              .dLinkaHlavicky = 12.2,
              .dPrvniRadek = 12.7,
              .nRezervaDole = 4,
              .bPodpis = false,
              .bPosledniSloupecDoKraje = true,
              .nZpravaNenalezeno = 116,
              .fnNacti = NactiTextyVraceni,
              .strJmenoSouboru = QStringLiteral("vraceni-%1.pdf"),
          },
          nCislo) {}
