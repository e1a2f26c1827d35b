/*
 * Holds the frame's menu and toolbar as constant tables, so that their layout can be changed
 * without touching the code that builds them. Small constexpr functions make the menu entries, and
 * two accessors hand the tables out as read-only spans. The main frame walks the menu table once,
 * creating an action for each command, and then walks the toolbar table, finding those actions by
 * id. The two tables are therefore tied: a toolbar id needs a command entry in the menu.
 */
#include "app/NabidkaRamu.h"

#include "sluzby/Prikazy.h"

#include <array>

namespace {

// Sets only the kind and the text; the id and the prompt keep the defaults of the struct, 0 and
// nullptr. Each entry made here needs a matching Konec() later in the table.
constexpr SPolozkaNabidky Podnabidka(const char* szText) {
    return {SPolozkaNabidky::Podnabidka, szText};
}
// The values follow the order of the struct's fields, so reordering those would break this.
// Without a prompt the frame sets neither a status tip nor a tooltip, as for ID_TISK_SESTAVA_HTML.
constexpr SPolozkaNabidky Prikaz(const char* szText, int nId, const char* szVyzva = nullptr) {
    return {SPolozkaNabidky::Prikaz, szText, nId, szVyzva};
}
// Carries no text and no id, as the builder looks only at its kind. It lands in the submenu open
// at that point and so must stand inside one.
constexpr SPolozkaNabidky Oddelovac() {
    return {SPolozkaNabidky::Oddelovac};
}
// Closes the submenu opened last, not a named one, so a missing or extra entry shifts everything
// after it to another level.
constexpr SPolozkaNabidky Konec() {
    return {SPolozkaNabidky::Konec};
}

// Nesting follows from order alone: "&Soubor" opens on the menu bar, "&Tisk" opens inside it, and
// the Konec() after the PDF entry returns to "&Soubor", where the print preview submenu opens
// next. Each top-level menu ends with its own Konec(), which empties the builder's stack, so the
// next Podnabidka goes to the menu bar again. An & marks the access key, and text after \t is only
// shown in the shortcut column; it binds no key. Each command id may stand here once, because the
// frame keeps one action per id. The array's size is deduced, so new entries need no count.
constexpr std::array aNabidka{
    Podnabidka("&Soubor"),
    Podnabidka("&Tisk"),
    Prikaz("&Sestava...", ID_TISK_SESTAVA, "Vytiskne sestavu\nTisk sestavy"),
    Prikaz("Protokol o &půjčce...", ID_TISK_PROTOKOL_PUJCKA,
           "Vytiskne protokol o výpůjčce knih\nTisk protokolu o půjčce"),
    Prikaz("Protokol o &vrácení...", ID_TISK_PROTOKOL_VRACENI,
           "Vytiskne protokol o vrácení knih\nTisk protokolu o vrácení"),
    Prikaz("&Upomínky...", ID_TISK_UPOMINKY,
           "Vytiskne upomínky klientům, kteří mají knihy s prodlením\nTisk upomínek"),
    Oddelovac(),
    Prikaz("&Sestava do HTML...", ID_TISK_SESTAVA_HTML),
    Prikaz("Sestava do &CSV...", ID_TISK_SESTAVA_CSV,
           "Uloží sestavu do souboru CSV pro tabulkový procesor\nSestava do CSV"),
    Prikaz("Sestava do P&DF...", ID_TISK_SESTAVA_PDF,
           "Uloží sestavu do souboru PDF\nSestava do PDF"),
    Konec(),
    Podnabidka("Náhled &před tiskem"),
    Prikaz("&Sestava...", ID_NAHLED_SESTAVA, "Zobrazí náhled na sestavu\nNáhled sestavy"),
    Prikaz("Protokol o &půjčce...", ID_NAHLED_PROTOKOL_PUJCKA,
           "Zobrazí náhled na protokol o výpůjčce knih\nNáhled protokolu o půjčce"),
    Prikaz("Protokol o &vrácení...", ID_NAHLED_PROTOKOL_VRACENI,
           "Zobrazí náhled na protokol o vrácení knih\nNáhled protokolu o vrácení"),
    Prikaz("&Upomínky...", ID_NAHLED_UPOMINKY,
           "Zobrazí náhled na upomínky klientům s prodlením\nNáhled upomínek"),
    Konec(),
    Prikaz("Na&stavení tisku...", ID_NASTAVENI_TISKU,
           "Provede změnu nastavení tiskárny\nZměna nastavení tiskárny"),
    Oddelovac(),
    Podnabidka("&Zálohování"),
    Prikaz("Export dat...", ID_EXPORT_DAT,
           "Provede export dat na disk nebo na diskety (kompletní záloha dat)\nExport dat"),
    Prikaz("Import dat...", ID_IMPORT_DAT,
           "Provede import dat z disku nebo z disket (kompletní obnova dat)\nImport dat"),
    Konec(),
    Podnabidka("S&lužby"),
    Prikaz("&Zrušení vyřazení knihy...", ID_ZRUSENI_VYRAZENI),
    Prikaz("&Prodloužení výpůjčky...", ID_PRODLOUZENI_VYPUJCKY,
           "Prodlouží výpůjčku vypůjčené knihy o další dny\nProdloužení výpůjčky"),
    Konec(),
    Prikaz("&Nastavení programu...", ID_NASTAVENI_PROGRAMU,
           "Provede změnu nastavení programu\nNastavení programu"),
    Prikaz("&Uzamčení", ID_UZAMCENI, "Uzamkne program\nUzamčení"),
    Oddelovac(),
    Prikaz("&Konec", ID_KONEC, "Ukončí program\nKonec"),
    Konec(),

    Podnabidka("Úpr&avy"),
    Prikaz("&Zpět", ID_UPRAVY_ZPET, "Vrátí zpět poslední editační akci"),
    Oddelovac(),
    Prikaz("&Vyjmout\tCtrl+X", ID_UPRAVY_VYJMOUT, "Vyjme obsah textového pole do schránky"),
    Prikaz("&Kopírovat\tCtrl+C", ID_UPRAVY_KOPIROVAT, "Zkopíruje obsah textového pole do schránky"),
    Prikaz("V&ložit\tCtrl+V", ID_UPRAVY_VLOZIT, "Vloží obsah schránky"),
    Prikaz("O&dstranit\tCtrl + Del", ID_UPRAVY_ODSTRANIT, "Odstraní vybraný text v editačním poli"),
    Oddelovac(),
    Prikaz("Vyb&rat vše", ID_UPRAVY_VYBRAT_VSE, "Vybere vše"),
    Oddelovac(),
    Prikaz("Vložit &Historii\tCtrl + '  '", ID_UPRAVY_HISTORIE,
           "Vloží historii pro dané editační pole"),
    Konec(),

    Podnabidka("&Zobrazení"),
    Podnabidka("&Sestava"),
    Prikaz("Knihy v &knihovně", ID_SESTAVA_V_KNIHOVNE, "Zobrazí knihy právě přítomné v knihovně"),
    Prikaz("Knihy &vypůjčené", ID_SESTAVA_VYPUJCENE, "Zobrazí knihy právě vypůjčené"),
    Prikaz("K&nihy v knihovně + vypůjčené", ID_SESTAVA_VSECHNY,
           "Zobrazí knihy právě přítomné v knihovně a právě vypůjčené"),
    Prikaz("Knihy vyřa&zené", ID_SESTAVA_VYRAZENE, "Zobrazí vyřazené knihy"),
    Oddelovac(),
    Prikaz("Kn&ihy zvolené kategorie...", ID_SESTAVA_KATEGORIE, "Zobrazí knihy zvolené kategorie"),
    Prikaz("Knihy s &prodlením...", ID_SESTAVA_PRODLENI,
           "Zobrazí všechny knihy s prodlením ke zvolenému dni"),
    Prikaz("&Aktuální výpůjčky klienta...", ID_SESTAVA_VYPUJCKY_KLIENTA,
           "Zobrazí knihy právě vypůjčené zvoleným klientem"),
    Prikaz("Knihy s prodlením klienta...", ID_SESTAVA_PRODLENI_KLIENTA,
           "Zobrazí knihy zvoleného klienta, které jsou vypůjčené ke zvolenému dni"),
    Prikaz("Hist&orie klienta...", ID_SESTAVA_HISTORIE_KLIENTA,
           "Zobrazí historii výpůjček zvoleného klienta"),
    Konec(),
    Prikaz("&Zadávání", ID_POHLED_ZADAVANI, "Zobrazí zadávací pohled\nZadávací pohled"),
    Prikaz("&Vyhledávání", ID_POHLED_VYHLEDAVANI, "Zobrazí vyhledávací pohled\nVyhledávací pohled"),
    Oddelovac(),
    Prikaz("&Panel nástrojů", ID_PANEL_NASTROJU,
           "Zobrazí nebo skryje panel nástrojů\nPanel nástrojů"),
    Prikaz("S&tavový řádek", ID_STAVOVY_RADEK, "Zobrazí nebo skryje stavový řádek\nStavový řádek"),
    Konec(),

    Podnabidka("Čís&elníky"),
    Prikaz("&Nový klient...", ID_NOVY_KLIENT, "Přidá nového klienta"),
    Prikaz("&Přejmenování klienta...", ID_OPRAVA_KLIENTA, "Upraví informace o zvoleném klientovi"),
    Prikaz("&Odstranění klienta...", ID_ODSTRANENI_KLIENTA, "Odebere existujícího klienta"),
    Oddelovac(),
    Prikaz("No&vá kategorie...", ID_NOVA_KATEGORIE, "Přidá novou kategorii knih"),
    Prikaz("Př&ejmenování kategorie...", ID_PREJMENOVANI_KATEGORIE, "Přejmenuje kategorii knih"),
    Prikaz("Odst&ranění kategorie...", ID_ODSTRANENI_KATEGORIE,
           "Odebere existující kategorii knih"),
    Prikaz("Pře&sun mezi kategoriemi...", ID_PRESUN_KATEGORIE,
           "Provede přesun knih mezi kategoriemi"),
    Oddelovac(),
    Prikaz("Sezn&am klientů", ID_SEZNAM_KLIENTU, "Zobrazí seznam klientů"),
    Prikaz("Seznam &kategorií", ID_SEZNAM_KATEGORII, "Zobrazí seznam kategorií knih"),
    Konec(),

    Podnabidka("Na&vigace"),
    Prikaz("Skok na &začátek", ID_NAVIGACE_ZACATEK, "Přejde na první záznam\nSkok na začátek"),
    Prikaz("Skok na &konec", ID_NAVIGACE_KONEC, "Přejde na poslední záznam\nSkok na konec"),
    Oddelovac(),
    Prikaz("O &stránku vpřed", ID_NAVIGACE_STRANKA_VPRED,
           "Přejde o 40 záznamů vpřed\nPředchozí stránka"),
    Prikaz("O stránku vz&ad", ID_NAVIGACE_STRANKA_VZAD, "Přejde o 40 záznamů vzad\nDalší stránka"),
    Oddelovac(),
    Prikaz("&Předchozí záznam", ID_NAVIGACE_PREDCHOZI,
           "Přejde na předchozí záznam\nPředchozí záznam"),
    Prikaz("&Další záznam", ID_NAVIGACE_DALSI, "Přejde na další záznam\nDalší záznam"),
    Konec(),

    Podnabidka("&Nápověda"),
    Prikaz("&Nápověda pro TESMAR 2.0", ID_NAPOVEDA, "Zobrazí nápovědu k programu"),
    Prikaz("&Seznam témat pro TESMAR 2.0", ID_NAPOVEDA_TEMATA),
    Oddelovac(),
    Prikaz("&O této aplikaci...", ID_O_PROGRAMU,
           "Zobrazí informace o programu a vlastnických právech"),
    Konec(),
};

// The zeros split the buttons into groups of four, six and one. The casts give the elements the
// one type that std::array needs to deduce its own, next to the plain 0. An id added here must
// also be a command in aNabidka, since the frame uses the action found for it without a check.
constexpr std::array aPanelNastroju{
    int(ID_TISK_SESTAVA),
    int(ID_POHLED_ZADAVANI),
    int(ID_POHLED_VYHLEDAVANI),
    int(ID_UZAMCENI),
    0,
    int(ID_NAVIGACE_ZACATEK),
    int(ID_NAVIGACE_STRANKA_VPRED),
    int(ID_NAVIGACE_PREDCHOZI),
    int(ID_NAVIGACE_DALSI),
    int(ID_NAVIGACE_STRANKA_VZAD),
    int(ID_NAVIGACE_KONEC),
    0,
    int(ID_KONEC),
};

} // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run and
// copies nothing. Entries must be read from first to last, because a submenu's extent is known
// only from its Konec.
std::span<const SPolozkaNabidky> NabidkaRamu() {
    return aNabidka;
}

// Also a view of static data. A reader must test for 0 before looking up an action, as the frame
// does.
std::span<const int> PanelNastrojuRamu() {
    return aPanelNastroju;
}
