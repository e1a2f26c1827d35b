/*
 * Fills an empty database with an invented library that looks the same for the same number of
 * books and the same day. CGenerator first plans everything in memory as day offsets from dnes,
 * where zero or less means that something has happened, and then writes the tables through
 * CVkladac. Loans are numbered while they are written and the numbers are noted in the books, so
 * the books go last. The plan and the texts draw from one CNahoda, which makes the order of the
 * draws part of the result. The date ranges of the planning steps are tuned to each other, so that
 * no book is lent before it was acquired or discarded while it is out.
 */
#include "UkazkovaKnihovna.h"

#include "common/Datum.h"
#include "common/KlicovaSlova.h"
#include "data/Databaze.h"
#include "data/Schema.h"

#include <QStringList>
#include <algorithm>
#include <random>
#include <vector>

namespace {

// The position gives the identifier: the first entry is category 1 and the eleventh is 11. Code
// that goes from an identifier back to a name subtracts one.
const char* const aKategorie[] = {
    "Beletrie",          "Detektivky",       "Dětská literatura", "Poezie",
    "Historie",          "Přírodní vědy",    "Cestopisy",         "Učebnice",
    "Naučná literatura", "Sci-fi a fantasy", "Umění a hudba",
};
// A category that was removed; its name stays reserved.
const char* const szZrusenaKategorie = "Časopisy";

// A title is one beginning and one ending, 28 times 24 or 672 combinations, so a larger library
// necessarily repeats titles.
const char* const aZacatkyNazvu[] = {
    "Tajemství", "Návrat", "Cesta",   "Příběh", "Stín",    "Dobrodružství", "Kronika",
    "Legenda",   "Poklad", "Zahrada", "Dům",    "Léto",    "Zima",          "Noc",
    "Píseň",     "Král",   "Dcera",   "Stopy",  "Hlas",    "Most",          "Ozvěna",
    "Zpráva",    "Sen",    "Hvězdy",  "Deník",  "Památka", "Světla",        "Ostrov",
};
const char* const aKonceNazvu[] = {
    "starého mlýna",   "do údolí",      "na hrad",        "bílé paní",          "za horami",
    "ztraceného času", "u řeky",        "pod lipami",     "zapomenutého kraje", "v Krkonoších",
    "kapitána Horáka", "modrého ptáka", "na konci světa", "staré Prahy",        "tichého lesa",
    "černého rytíře",  "jižní Moravy",  "na Vltavě",      "beze jména",         "severního větru",
    "z podkroví",      "mezi ploty",    "Šumavy",         "čtvrté noci",
};
// Kept apart from the women's names so that the first name agrees with the form of the surname,
// which is column 0 for men and 1 for women.
const char* const aJmenaMuzu[] = {"Jan",    "Petr",  "Josef",    "Pavel",    "Martin",
                                  "Tomáš",  "Jiří",  "Jaroslav", "Miroslav", "Zdeněk",
                                  "Václav", "Karel", "Lukáš",    "Ondřej",   "Štěpán"};
const char* const aJmenaZen[] = {"Jana",  "Marie",    "Eva",    "Hana",    "Anna",
                                 "Lenka", "Kateřina", "Lucie",  "Věra",    "Alena",
                                 "Petra", "Zuzana",   "Tereza", "Markéta", "Šárka"};
// The surname of a man and of a woman.
const char* const aPrijmeni[][2] = {
    {"Novák", "Nováková"},       {"Svoboda", "Svobodová"},   {"Novotný", "Novotná"},
    {"Dvořák", "Dvořáková"},     {"Černý", "Černá"},         {"Procházka", "Procházková"},
    {"Kučera", "Kučerová"},      {"Veselý", "Veselá"},       {"Horák", "Horáková"},
    {"Němec", "Němcová"},        {"Marek", "Marková"},       {"Pokorný", "Pokorná"},
    {"Pospíšil", "Pospíšilová"}, {"Hájek", "Hájková"},       {"Král", "Králová"},
    {"Jelínek", "Jelínková"},    {"Růžička", "Růžičková"},   {"Beneš", "Benešová"},
    {"Fiala", "Fialová"},        {"Sedláček", "Sedláčková"}, {"Šimek", "Šimková"},
    {"Čermák", "Čermáková"},     {"Řezníček", "Řezníčková"}, {"Chalupa", "Chalupová"},
};
const char* const aVydavatele[] = {"Albatros", "Odeon",    "Mladá fronta", "Argo",
                                   "Host",     "Academia", "Portál",       "Grada",
                                   "Vyšehrad", "Paseka",   "Triton",       "Baobab"};
const char* const aKlicovaSlova[] = {
    "dobrodružství", "historie", "příroda",   "zvířata", "láska",    "válka",   "humor",
    "detektivka",    "pohádky",  "cestování", "věda",    "technika", "Praha",   "Morava",
    "sport",         "hudba",    "umění",     "škola",   "rodina",   "fantasy",
};
const char* const aUlice[] = {"Husova",   "Komenského", "Palackého", "Školní",     "Nádražní",
                              "Zahradní", "Masarykova", "Lipová",    "Na Výsluní", "Krátká"};
const char* const aMesta[][2] = {{"Brno", "602 00"},    {"Olomouc", "779 00"},
                                 {"Tábor", "390 01"},   {"Kolín", "280 02"},
                                 {"Jihlava", "586 01"}, {"Třebíč", "674 01"},
                                 {"Písek", "397 01"},   {"Žďár nad Sázavou", "591 01"}};
const char* const aFunkce[] = {"žák",      "studentka",  "student", "učitel",    "učitelka",
                               "důchodce", "důchodkyně", "rodič",   "knihovnice"};

// A fixed generator and plain modulo arithmetic: the standard distributions may differ
// between library versions, the raw sequence of mt19937 may not.
class CNahoda {
public:
    // Both ends are included: Cislo(5, 45) takes the remainder after 41, which is 0 to 40, and
    // adds 5. nDo must not be below nOd; with nDo one less the divisor would be zero.
    int Cislo(int nOd, int nDo) {
        return nOd + static_cast<int>(m_generator() % static_cast<unsigned>(nDo - nOd + 1));
    }
    // Cislo gives 0 to 99, so 0 is never true, 100 is always true and 35 is true for 35 of the
    // hundred values.
    bool Procent(int nProcent) { return Cislo(0, 99) < nProcent; }
    template <typename T, std::size_t N>
    const T& Vyber(const T (&pole)[N]) {
        return pole[Cislo(0, static_cast<int>(N) - 1)];
    }

private:
    // The seed is a constant, so each generator starts the same sequence. One draw added or
    // removed anywhere changes everything drawn after it.
    std::mt19937 m_generator{20040517u};
};

// The plan for one book. nKlient is set as soon as an open loan takes the book, nVypujcka only
// when that loan gets its number during writing; both stay -1 for a book that is in.
struct SKniha {
    int nPorizeni = 0; // days from dnes, negative
    qint32 nKategorie = 1;
    qint32 nKlient = -1;
    qint32 nVypujcka = -1;
    bool bVHistorii = false;
    int nVyrazeni = 1; // days from dnes; 1 = not discarded
};

// The value 1 can serve as "not returned" because returns are never planned after today; a test
// for zero or less tells the two apart.
struct SPolozka {
    int nKniha;       // index into the books
    int nVraceni = 1; // days from dnes; 1 = not returned
};

// One visit of a client, with one or more books under one number. nCislo stays 0 until
// ZapisVypujckyAVraceni has sorted the loans.
struct SVypujcka {
    int nDatum;
    qint32 nKlient;
    bool bOmezovat;
    std::vector<SPolozka> polozky;
    qint32 nCislo = 0;
};

// The pointers lead into m_vypujcky, so they hold only while that vector is neither sorted nor
// extended.
struct SVraceni {
    int nDatum;
    qint32 nKlient;
    std::vector<std::pair<const SVypujcka*, int>> knihy; // the loan and the book index
};

// Prepares one INSERT for a table from the schema description and runs it again for each row, so
// the column names are not repeated in this file.
class CVkladac {
public:
    // strTabulka must be a name that PopisTabulek lists; only then is a command prepared for Vloz
    // to use.
    CVkladac(CDatabaze& db, const QString& strTabulka) {
        for (const STabulka& tabulka : PopisTabulek()) {
            if (tabulka.strJmeno == strTabulka) {
                QStringList jmena;
                for (const SSloupec& sloupec : tabulka.sloupce) {
                    jmena.append(sloupec.strJmeno);
                }
                const QStringList otazniky(tabulka.sloupce.size(), QStringLiteral("?"));
                m_pPrikaz = db.Priprav(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                           .arg(strTabulka, jmena.join(", "), otazniky.join(", ")));
            }
        }
    }
    // Takes one value for each column, in the order of the schema. A column added or moved there
    // means changing the matching call here.
    void Vloz(const QVariantList& hodnoty) { m_pPrikaz->Proved(hodnoty); }

private:
    std::unique_ptr<CPrikazStroje> m_pPrikaz;
};

class CGenerator {
public:
    // One client for every fifteen books, but between 12 and 6000: 300 books give 20 clients,
    // while 80 would give 5 and are raised to 12.
    CGenerator(CDatabaze& db, int nKnih, const QDate& dnes)
        : m_db(db)
        , m_dnes(dnes)
        , m_knihy(nKnih)
        , m_nKlientu(std::clamp(nKnih / 15, 12, 6000)) {}

    // The order matters. Loans and discards need the acquisition days, discards need to know which
    // books are out, and ZapisKnihy needs the loan numbers that ZapisVypujckyAVraceni hands out.
    void Napln() {
        PripravKnihy();
        PripravHistorii();
        PripravOtevreneVypujcky();
        PripravVyrazeni();
        ZapisKategorie();
        ZapisKlienty();
        ZapisVypujckyAVraceni();
        ZapisKnihy();
        // The FIRSTFREE counters point one past the last identifier. Categories add two, because
        // the removed one takes 12 after the eleven in use, which leaves 13 free. PRIRUSTEK_MAX is
        // the highest number used and so gets no addition.
        m_db.Proved(QStringLiteral("UPDATE IDS SET ID_KNIHY_FIRSTFREE = ?, ID_LIDE_FIRSTFREE = ?, "
                                   "ID_KATEGORIE_FIRSTFREE = ?, ID_VYPUJCKY_FIRSTFREE = ?, "
                                   "ID_VRACENI_FIRSTFREE = ?, PRIRUSTEK_MAX = ?"),
                    {static_cast<int>(m_knihy.size()) + 1, m_nKlientu + 1,
                     static_cast<int>(std::size(aKategorie)) + 2,
                     static_cast<int>(m_vypujcky.size()) + 1,
                     static_cast<int>(m_vraceni.size()) + 1, static_cast<int>(m_knihy.size())});
    }

private:
    // Turns a day offset from dnes into the number stored in the tables; negative offsets lie in
    // the past.
    qint32 Datum(int nDnu) const { return DatumNaCislo(m_dnes.addDays(nDnu)); }
    int PocetKnih() const { return static_cast<int>(m_knihy.size()); }

    // Accession follows acquisition: the books come in over eighteen years, the last two
    // months before today.
    void PripravKnihy() {
        const int nPrvni = -18 * 365;
        const int nPosledni = -61;
        for (int i = 0; i < PocetKnih(); ++i) {
            SKniha& kniha = m_knihy[i];
            // Spreads the days evenly: of 300 books the first gets -6570 and the last -61. The
            // product is computed in 64 bits, since 6509 times the index leaves the range of int
            // above roughly 329,000 books. The max keeps a single book from dividing by zero.
            kniha.nPorizeni = nPrvni + static_cast<int>(static_cast<qint64>(nPosledni - nPrvni) *
                                                        i / std::max(1, PocetKnih() - 1));
            // Fiction is the largest part of any small library.
            kniha.nKategorie = m_nahoda.Procent(35)
                                   ? 1
                                   : m_nahoda.Cislo(2, static_cast<int>(std::size(aKategorie)));
        }
    }

    // Books acquired before the day: a prefix of the books, since they come in date order.
    int KnihPred(int nDen) const {
        // The binary search needs the days in ascending order, as PripravKnihy leaves them. A book
        // acquired on nDen itself is not counted. The result is a count, so the valid indexes run
        // from 0 to one less.
        return static_cast<int>(std::lower_bound(m_knihy.begin(), m_knihy.end(), nDen,
                                                 [](const SKniha& kniha, int nHledany) {
                                                     return kniha.nPorizeni < nHledany;
                                                 }) -
                                m_knihy.begin());
    }

    // Loans from two years to five months ago, all back by three and a half months ago.
    void PripravHistorii() {
        // One operation for every six books and at least three: 300 books give 50.
        const int nOperaci = std::max(3, PocetKnih() / 6);
        for (int j = 0; j < nOperaci; ++j) {
            const int nDatum = -m_nahoda.Cislo(150, 730);
            const int nDostupnych = KnihPred(nDatum);
            // The first loan belongs to the client who is removed later.
            SVypujcka vypujcka{
                nDatum, j == 0 ? 1 : m_nahoda.Cislo(1, m_nKlientu), m_nahoda.Procent(85), {}};
            const int nChce = m_nahoda.Cislo(1, 3);
            // Six attempts to find the books wanted; when they run out, the loan goes ahead with
            // fewer. bVHistorii lets each book into the history once, so two past loans of it
            // cannot overlap.
            for (int nPokus = 0;
                 nDostupnych > 0 && nPokus < 6 && static_cast<int>(vypujcka.polozky.size()) < nChce;
                 ++nPokus) {
                const int nKniha = m_nahoda.Cislo(0, nDostupnych - 1);
                if (!m_knihy[nKniha].bVHistorii) {
                    m_knihy[nKniha].bVHistorii = true;
                    vypujcka.polozky.push_back({nKniha});
                }
            }
            // Every book drawn was taken already. This cannot happen to the first loan, as no book
            // is taken yet, so the client removed later does have a history.
            if (vypujcka.polozky.empty()) {
                continue;
            }
            // Most clients bring a loan back at once; some bring its books one by one.
            const bool bNaraz = m_nahoda.Procent(75);
            // The latest loan is 150 days old and the longest one takes 45 days, so every return
            // falls 105 or more days back, before the first open loan and before any discard.
            const int nSpolecne = nDatum + m_nahoda.Cislo(5, 45);
            for (SPolozka& polozka : vypujcka.polozky) {
                polozka.nVraceni = bNaraz ? nSpolecne : nDatum + m_nahoda.Cislo(3, 45);
            }
            m_vypujcky.push_back(std::move(vypujcka));
        }
    }

    // Open loans over the last two months: the first overdue by twenty days, the second
    // lent five days ago and within its limit.
    void PripravOtevreneVypujcky() {
        // One for every forty books and at least two, because the first two have fixed roles.
        const int nOperaci = std::max(2, PocetKnih() / 40);
        for (int j = 0; j < nOperaci; ++j) {
            // With the limit of thirty days, -50 gives a limit twenty days ago and -5 one that is
            // twenty-five days ahead. Both always have a limit, without which they could not show
            // these cases. Clients are drawn from 2, since client 1 is removed.
            const int nDatum = j == 0 ? -50 : j == 1 ? -5 : -m_nahoda.Cislo(1, 60);
            SVypujcka vypujcka{
                nDatum, m_nahoda.Cislo(2, m_nKlientu), j < 2 || m_nahoda.Procent(85), {}};
            const int nChce = m_nahoda.Cislo(1, 3);
            for (int nPokus = 0; nPokus < 6 && static_cast<int>(vypujcka.polozky.size()) < nChce;
                 ++nPokus) {
                // Any book may be drawn without asking when it came: the newest is 61 days old and
                // the oldest of these random loans 60.
                const int nKniha = m_nahoda.Cislo(0, PocetKnih() - 1);
                // The client is noted at once, so a later draw sees the book as lent and it cannot
                // get into two open loans.
                if (m_knihy[nKniha].nKlient == -1) {
                    m_knihy[nKniha].nKlient = vypujcka.nKlient;
                    vypujcka.polozky.push_back({nKniha});
                }
            }
            if (!vypujcka.polozky.empty()) {
                m_vypujcky.push_back(std::move(vypujcka));
            }
        }
    }

    // Discarded in the last hundred days: after every return of the book, never while lent.
    void PripravVyrazeni() {
        // Only books more than a hundred days old, so that a discard within the last hundred days
        // cannot come before the acquisition.
        const int nStarych = KnihPred(-100);
        const int nVyrazenych = std::max(1, PocetKnih() / 100);
        // nPokus limits the loop to ten draws per book wanted. If they keep hitting books that are
        // lent or discarded already, fewer are discarded and the loop still ends.
        for (int j = 0, nPokus = 0; j < nVyrazenych && nStarych > 0 && nPokus < 10 * nVyrazenych;
             ++nPokus) {
            SKniha& kniha = m_knihy[m_nahoda.Cislo(0, nStarych - 1)];
            if (kniha.nKlient == -1 && kniha.nVyrazeni > 0) {
                kniha.nVyrazeni = -m_nahoda.Cislo(1, 100);
                ++j;
            }
        }
    }

    void ZapisKategorie() {
        CVkladac kategorie(m_db, QStringLiteral("KATEGORIE"));
        qint32 nId = 1;
        for (const char* szNazev : aKategorie) {
            kategorie.Vloz({nId++, QString::fromUtf8(szNazev), true});
        }
        // nId is 12 here, one past the categories in use. The draw in PripravKnihy ends at 11, so
        // no book belongs to this one.
        kategorie.Vloz({nId, QString::fromUtf8(szZrusenaKategorie), false});
    }

    void ZapisKlienty() {
        CVkladac lide(m_db, QStringLiteral("LIDE"));
        for (qint32 nId = 1; nId <= m_nKlientu; ++nId) {
            const bool bZena = m_nahoda.Procent(55);
            const QString strJmeno =
                QString::fromUtf8(bZena ? m_nahoda.Vyber(aJmenaZen) : m_nahoda.Vyber(aJmenaMuzu));
            const QString strPrijmeni = QString::fromUtf8(m_nahoda.Vyber(aPrijmeni)[bZena ? 1 : 0]);
            bool bDoklad = false;
            bool bAdresa = false;
            bool bFunkce = false;
            bool bNarozeni = false;
            // Two clients in five have extended details, each kind with a chance of 60 %. When the
            // other three all come out false the function is switched on, so such a client has at
            // least one. Its draw stands first in the condition and is therefore made every time.
            if (m_nahoda.Procent(40)) {
                bDoklad = m_nahoda.Procent(60);
                bAdresa = m_nahoda.Procent(60);
                bNarozeni = m_nahoda.Procent(60);
                bFunkce = m_nahoda.Procent(60) || !(bDoklad || bAdresa || bNarozeni);
            }
            // From here on the details are drawn for every client and stored only where the flag
            // is set, so a flag does not shift the draws that follow.
            const auto& mesto = m_nahoda.Vyber(aMesta);
            const QString strAdresa =
                QStringLiteral("%1 %2\n%3 %4")
                    .arg(QString::fromUtf8(m_nahoda.Vyber(aUlice)))
                    .arg(m_nahoda.Cislo(1, 120))
                    .arg(QString::fromUtf8(mesto[1]), QString::fromUtf8(mesto[0]));
            const QString strDoklad = QString::number(m_nahoda.Cislo(100000000, 999999999));
            const QString strFunkce = QString::fromUtf8(m_nahoda.Vyber(aFunkce));
            // The day stops at 28, which exists in every month of every year.
            const qint32 nNarozeni = DatumNaCislo(
                QDate(m_nahoda.Cislo(1940, 2015), m_nahoda.Cislo(1, 12), m_nahoda.Cislo(1, 28)));
            // The fifth value says whether the client has any extended detail. Details that are
            // absent go in as an empty text or -1, matching the flags at the end of the row.
            lide.Vloz({nId, QString::number(1000 + nId), strJmeno, strPrijmeni,
                       bDoklad || bAdresa || bFunkce || bNarozeni, bDoklad ? strDoklad : QString(),
                       bAdresa ? strAdresa : QString(), bFunkce ? strFunkce : QString(),
                       bNarozeni ? nNarozeni : -1,
                       // Client 1 has moved away; the history keeps the row.
                       nId != 1, bDoklad, bAdresa, bFunkce, bNarozeni});
        }
    }

    // Loan and return numbers are taken in the order the operations happened.
    void ZapisVypujckyAVraceni() {
        // Past and open loans were planned in random order. The stable sort keeps loans of one day
        // in the order of planning, so their numbers do not depend on how a library treats equal
        // items. It must come before pointers to the loans are taken below.
        std::stable_sort(
            m_vypujcky.begin(), m_vypujcky.end(),
            [](const SVypujcka& a, const SVypujcka& b) { return a.nDatum < b.nDatum; });
        std::vector<SVraceni> vraceni;
        CVkladac vypujcky(m_db, QStringLiteral("VYPUJCKY"));
        qint32 nCislo = 1;
        for (SVypujcka& vypujcka : m_vypujcky) {
            vypujcka.nCislo = nCislo++;
            // The limit is thirty days after the loan; -1 is stored for a loan without one.
            const qint32 nMax = vypujcka.bOmezovat ? Datum(vypujcka.nDatum + 30) : -1;
            // Books of one loan brought back on one day are one return operation.
            std::vector<std::pair<int, std::size_t>> vraceniTeto;
            for (const SPolozka& polozka : vypujcka.polozky) {
                const bool bVraceno = polozka.nVraceni <= 0;
                // Books are indexed from 0 but numbered from 1, hence the addition. An open loan
                // gets -1 as its return date.
                vypujcky.Vloz({vypujcka.nCislo, vypujcka.nKlient, polozka.nKniha + 1, bVraceno,
                               Datum(vypujcka.nDatum), vypujcka.bOmezovat, nMax,
                               bVraceno ? Datum(polozka.nVraceni) : -1});
                if (!bVraceno) {
                    // This is how the book learns the number of its open loan; ZapisKnihy reads it
                    // later. No return row is made for it.
                    m_knihy[polozka.nKniha].nVypujcka = vypujcka.nCislo;
                    continue;
                }
                // Looks for a return of this loan on the same day. Books back on days -200, -200
                // and -190 make two operations, the first with two books. An index is kept, not a
                // pointer, because vraceni grows and may move its elements.
                auto it =
                    std::find_if(vraceniTeto.begin(), vraceniTeto.end(),
                                 [&](const auto& den) { return den.first == polozka.nVraceni; });
                if (it == vraceniTeto.end()) {
                    vraceni.push_back({polozka.nVraceni, vypujcka.nKlient, {}});
                    it = vraceniTeto.insert(vraceniTeto.end(),
                                            {polozka.nVraceni, vraceni.size() - 1});
                }
                vraceni[it->second].knihy.emplace_back(&vypujcka, polozka.nKniha);
            }
        }
        // Returns were collected loan by loan, but a later loan can come back sooner; sorting by
        // day before numbering puts them in the order they happened.
        std::stable_sort(vraceni.begin(), vraceni.end(),
                         [](const SVraceni& a, const SVraceni& b) { return a.nDatum < b.nDatum; });
        CVkladac radkyVraceni(m_db, QStringLiteral("VRACENI"));
        nCislo = 1;
        for (const SVraceni& operace : vraceni) {
            // All books of one operation share its number, which goes up only after the inner
            // loop. The loan's date and limit are copied from the loan the pointer leads to.
            for (const auto& [pVypujcka, nKniha] : operace.knihy) {
                radkyVraceni.Vloz({nCislo, nKniha + 1, operace.nKlient, Datum(operace.nDatum),
                                   pVypujcka->bOmezovat ? Datum(pVypujcka->nDatum + 30) : -1,
                                   Datum(pVypujcka->nDatum), pVypujcka->bOmezovat});
            }
            ++nCislo;
        }
        // Kept for its size, from which Napln sets the counter of returns.
        m_vraceni = std::move(vraceni);
    }

    void ZapisKnihy() {
        CVkladac knihy(m_db, QStringLiteral("KNIHY"));
        for (int i = 0; i < PocetKnih(); ++i) {
            const SKniha& kniha = m_knihy[i];
            const QDate porizeni = m_dnes.addDays(kniha.nPorizeni);
            const QString strNazev = QString::fromUtf8(m_nahoda.Vyber(aZacatkyNazvu)) + ' ' +
                                     QString::fromUtf8(m_nahoda.Vyber(aKonceNazvu));
            const bool bZena = m_nahoda.Procent(40);
            const QString strAutor =
                QString::fromUtf8(m_nahoda.Vyber(aPrijmeni)[bZena ? 1 : 0]) + QStringLiteral(", ") +
                QString::fromUtf8(bZena ? m_nahoda.Vyber(aJmenaZen) : m_nahoda.Vyber(aJmenaMuzu));
            const float fCena =
                static_cast<float>(m_nahoda.Cislo(59, 699)) + (m_nahoda.Procent(50) ? 0.9f : 0.0f);
            const bool bRok = m_nahoda.Procent(80);
            const bool bVydavatel = m_nahoda.Procent(70);
            const bool bStrany = m_nahoda.Procent(75);
            const bool bAnotace = m_nahoda.Procent(25);
            QStringList klicovaSlova;
            if (m_nahoda.Procent(50)) {
                // One to three draws; a word that comes up again is skipped, so a book may end
                // with fewer keywords than planned but never has one twice.
                for (int k = m_nahoda.Cislo(1, 3); k > 0; --k) {
                    const QString strSlovo = QString::fromUtf8(m_nahoda.Vyber(aKlicovaSlova));
                    if (!klicovaSlova.contains(strSlovo)) {
                        klicovaSlova.append(strSlovo);
                    }
                }
            }
            // Built for every book, though only a quarter store it, so the age is drawn each time.
            // The category is turned from an identifier back into an index.
            const QString strAnotace =
                QStringLiteral("%1 – %2.\nVhodné pro čtenáře od %3 let.")
                    .arg(strNazev, QString::fromUtf8(aKategorie[kniha.nKategorie - 1]))
                    .arg(m_nahoda.Cislo(6, 15));
            const bool bVyrazena = kniha.nVyrazeni <= 0;
            // The values follow the order of the schema's columns. The code is the number padded
            // to six digits, so the first book gets 000001 and accession number 1. The year lies 0
            // to 30 years before the acquisition, never after it. Entries in braces are evaluated
            // from left to right, which fixes the order of the draws among them; moving a value
            // moves its draw too.
            knihy.Vloz({i + 1,
                        kniha.nKategorie,
                        kniha.nKlient,
                        kniha.nVypujcka,
                        QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0')),
                        i + 1,
                        strNazev,
                        strAutor,
                        DatumNaCislo(porizeni),
                        fCena,
                        bRok ? porizeni.year() - m_nahoda.Cislo(0, 30) : -1,
                        ZakodujKlicovaSlova(klicovaSlova),
                        bVydavatel ? QString::fromUtf8(m_nahoda.Vyber(aVydavatele)) : QString(),
                        bStrany ? m_nahoda.Cislo(48, 900) : -1,
                        bAnotace ? strAnotace : QString(),
                        bVyrazena,
                        kniha.nKlient != -1,
                        bVyrazena ? Datum(kniha.nVyrazeni) : -1,
                        bVydavatel,
                        bRok,
                        bStrany,
                        bAnotace,
                        !klicovaSlova.isEmpty()});
        }
    }

    CDatabaze& m_db;
    QDate m_dnes;
    CNahoda m_nahoda;
    // The element at index i is the book with identifier i + 1, so this vector must not be
    // reordered once loans refer to it.
    std::vector<SKniha> m_knihy;
    int m_nKlientu;
    std::vector<SVypujcka> m_vypujcky;
    std::vector<SVraceni> m_vraceni;
};

} // namespace

// The whole library is written in one transaction, and Potvrd is reached only if Napln ends
// without an exception. A number of books outside the limits is moved to the nearer one, not
// refused.
void NaplnUkazkovouKnihovnu(CDatabaze& db, int nKnih, const QDate& dnes) {
    CTransakce transakce(db);
    CGenerator(db, std::clamp(nKnih, nNejmeneUkazkovychKnih, nNejviceUkazkovychKnih), dnes).Napln();
    transakce.Potvrd();
}
