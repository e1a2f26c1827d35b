/*
 * Holds message texts and turns a message number or a named text into a QString. Numbers 1 to 124
 * index a dense array, the additions from 201 on are searched in a sorted table, and named
 * questions, notices and captions come from a switch. CZprava::Zobraz takes the numbered path,
 * puts the text into a box with an OK button and passes it to ZobrazZpravu. A named text carries
 * no number, kind or buttons; the caller supplies those, as the discarding page does through
 * ZRMessageBox. The tables are constant and their numbering is checked at compile time.
 */
#include "common/Zpravy.h"

#include "common/MessageBox.h"

#include <algorithm>
#include <iterator>

namespace {

// Index 0 stands for message 1; nullptr marks a number without a text.
constexpr const char16_t* aTextyZprav[] = {
    /*   1 */ u"Gratuluji, výsledek je bez chyby.",
    /*   2 */ u"Nastala fatální chyba, nelze pokračovat.",
    /*   3 */ u"Nezadali jste název, doplňte jej!",
    /*   4 */ u"Nastala databázová chyba při práci s tabulkou kategorií knih.",
    /*   5 */ u"Zadali jste název již existující kategorie!",
    /*   6 */
    u"Zadali jste název již dříve existující kategorie. Kategorie tohoto názvu byla kdysi "
    u"používána a byla již odstraněna.\n"
    u"Musíte zadat název jiný, neboť duplicita tohoto typu není povolena.",
    /*   7 */
    u"Databázová transakce při přidávání nové kategorie knih proběhla správně,\n"
    u"ale vyskytl se problém s aktualizací uživatelského rozhraní.\n"
    u"Zkuste program restartovat.",
    /*   8 */ u"Nezvolili jste název kategorie, vyberte si nějaký!",
    /*   9 */ u"Nezadali jste všechny povinné údaje, doplňte je!",
    /*  10 */
    u"Datum narození, které jste zadali není platné.\n"
    u"Opravte jej nebo jej nezadávejte vůbec.",
    /*  11 */ u"Zadali jste kód, který již existuje, opravte jej!",
    /*  12 */
    u"Zadali jste kód, který byl kdysi přidělen jinému klientovi.\n"
    u"Tento typ duplicity není povolen. Zvolte si kód jiný!",
    /*  13 */ u"Nastala databázová chyba při práci s tabulkou klientů.",
    /*  14 */
    u"Nazadali jste kód klienta, jehož data chcete opravovat.\n"
    u"Zadejte nějaký nebo klienta nalistujte",
    /*  15 */ u"Klient se zadaným kódem nebyl nalezen!",
    /*  16 */
    u"Klient se zadaným kódem existoval, ale byl již vymazán.\n"
    u"Údaje o něm zůstávají i nadále v databázi, ale nelze je měnit.\n"
    u"Jsou určeny pouze pro archivní účely.",
    /*  17 */ u"Selhala inicializace seznamu klientů z důvodu nedostatku paměti!",
    /*  18 */ u"Selhala inicializace seznamu klientů z důvodu databázové chyby!",
    /*  19 */
    u"Nelze vytvořit hlavní inicializační soubor, zkontrolujte místo na disku.\n"
    u"Program bude ukončen!",
    /*  20 */ nullptr,
    /*  21 */
    u"Počet dnů omezení délky výpůjčky není platné číslo.\n"
    u"Opravte jej!",
    /*  22 */
    u"Zaškrtli jste funkci, která vyžaduje heslo, ale žádné jste nenapsali.\n"
    u"Zadejte nějaké (musí mít velikost 3 - 16 znaků)",
    /*  23 */ u"Musíte uvést heslo pro kontrolu ještě jednou!",
    /*  24 */ u"Zadané kontrolní heslo neodpovídá prvnímu. Musíte hesla opravit!",
    /*  25 */ u"Heslo musí mít velikost 3 až 16 znaků, opravte ho!",
    /*  26 */
    u"Přístupové heslo, které je nutné pro provedení požadovaných změn\n"
    u"není platné, opravte jej, nebo nezasahujte do\n"
    u"zabezpečovacích parametrů!",
    /*  27 */
    u"Nepodařilo se aktualizovat nastavení programu, zkuste to znovu\n"
    u"nebo restartujte program!",
    /*  28 */ u"Heslo neodpovídá, zkuste to znovu!",
    /*  29 */ u"Nezadali jste klíčové slovo, zadejte ho!",
    /*  30 */ u"Pro odebrání klíčového slova musíte nejprve nějaké vybrat ze seznamu!",
    /*  31 */ u"Nelze automaticky vygenerovat přírůstkové číslo, zadejte ho prosím ručně!",
    /*  32 */ u"Některé údaje, které musí být vyplněny jsou prázdné, doplňte je!",
    /*  33 */ u"Nejsou správně vyplněny některé údaje, zkontrolujte je a opravte je!",
    /*  34 */ u"Nastala databázová chyba při práci s tabulkou knih!",
    /*  35 */
    u"Kód knihy již byl kdysi použit na knihu, která je již vyřazena.\n"
    u"Tento typ duplicity není povolen, zadajte jiný kód!",
    /*  36 */
    u"Kód knihy je již přidělen jiné knize v databázi.\n"
    u"Zvolte jiný kód!",
    /*  37 */
    u"Přírůstkové číslo knihy již bylo kdysi použito na knihu, která je již vyřazena.\n"
    u"Tento typ duplicity není povolen, zadajte jiné číslo!",
    /*  38 */
    u"Přírůstkové číslo knihy je již přiděleno jiné knize v databázi.\n"
    u"Zvolte jiné číslo!",
    /*  39 */ u"Přidávané klíčové slovo je již v seznamu!",
    /*  40 */ u"Nezadali jste kód knihy, doplňte jej!",
    /*  41 */ u"Kniha s požadovaným kódem nebyla nalezena!",
    /*  42 */ u"Nastala databázová chyba při práce s tabulkou knih při opravě dat!",
    /*  43 */ u"Byla zjištěna chyba integrity dat, při opravě knihy",
    /*  44 */
    u"Klíčová slova nesmí obsahovat znak '~'. Tento znak je vyhrazený\n"
    u"pro systémové účely.",
    /*  45 */ u"Kniha s požadovaným kódem nebyla nalezena!",
    /*  46 */
    u"Byla zjištěna chyba integrity dat při hledání kategorie knih\n"
    u"na stránce vyřazování!",
    /*  47 */ u"Došlo k databázové chybě na stránce vyřazování knih!",
    /*  48 */ u"Musíte zadat kód knihy, kterou chcete vyřadit!",
    /*  49 */ u"Vyskytl se problém s nedostatkem paměti!",
    /*  50 */ u"Nezadali jste žádnou knihu! Napište její kód a stiskněte ENTER",
    /*  51 */ u"Požadovaná kniha je již v seznamu knih připravených k vyřazení!",
    /*  52 */ u"Nevybrali jste žádnou knihu ze seznamu!",
    /*  53 */
    u"Knihu nelze vyřadit, neboť je vypůjčena, pokud to nutně potřebujete\n"
    u"provést (například z důvodu ztráty knihy), musíte ji nejprve vrátit\n"
    u"a ihned následně vyřadit!",
    /*  54 */ u"Seznam knih připravených k vyřazení je prázdný!",
    /*  55 */ u"Datum vyřazení není platný, opravte jej!",
    /*  56 */ u"Musíte zadat kód knihy, kterou chcete vypůjčit!",
    /*  57 */ u"Kniha s požadovaným kódem nebyla nalezena",
    /*  58 */
    u"Byla zjištěna chyba integrity dat při hledání kategorie knih\n"
    u"na stránce výpůjček!",
    /*  59 */ u"Došlo k databázové chybě na stránce výpůjček!",
    /*  60 */ u"Nezadali jste žádnou knihu! Napište její kód a stiskněte ENTER",
    /*  61 */ u"Požadovaná kniha je již v seznamu knih připravených k vypůjčení!",
    /*  62 */ u"Knihu nelze vypůjčit, neboť je již vypůjčena!",
    /*  63 */ u"Musíte zadat kód klienta, kterému bude výpůjčka provedena!",
    /*  64 */ u"Klient s požadovaným kódem nebyl nalezen!",
    /*  65 */ u"Nevybrali jste žádnou knihu za seznamu!",
    /*  66 */
    u"Datum nejpozdějšího dne vrácení není platný, opravte jej\n"
    u"nebo délku výpůjčky vůbec neomezujte!",
    /*  67 */ u"Seznam knih připravených k vypůjčení je prázdný!",
    /*  68 */ u"Datum půjčky není platný, opravte jej!",
    /*  69 */ u"Musíte zadat kód knihy, kterou chcete vrátit!",
    /*  70 */ u"Kniha s požadovaným kódem nebyla nalezena!",
    /*  71 */ u"Byla zjištěna chyba integrity dat na stránce vracení knih!",
    /*  72 */ u"Došlo k databázové chybě na stránce vracení knih!",
    /*  73 */ u"Datum vrácení není platný, opravte jej!",
    /*  74 */ u"Nezadali jste žádnou knihu! Napište její kód a stiskněte ENTER",
    /*  75 */ u"Zvolená kniha není vypůjčena a nelze ji tedy vrátit!",
    /*  76 */ u"Nevybrali jste žádnou knihu za seznamu!",
    /*  77 */ u"Zadaná kniha je již v seznamu knih připravených k vrácení!",
    /*  78 */ u"Seznam knih připravených k vrácení je prázdný!",
    /*  79 */ u"Došlo k databázové chybě na stránce prohlížení knih!",
    /*  80 */ u"Byla zjištěna chyba integrity dat na stránce prohlížení knih!",
    /*  81 */ u"Kniha se zadaným kódem nebyla nalezena!",
    /*  82 */ u"Musíte zadat kód knihy, kterou chcete zobrazit!",
    /*  83 */
    u"Pozor, některé knihy v seznamu mají datum nejpozdějšího vrácení\n"
    u"starší, než je datum půjčky. Toto není možné!\n"
    u"Opravte datum půjčky nebo datum vrácení!",
    /*  84 */
    u"Datum vrácení je starší než datum půjčky zadané knihy!\n"
    u"Tuto knihu nelze vrátit v požadovaný den, neboť\n"
    u"by došlo k narušení integrity dat. Musíte zadat\n"
    u"datum vrácení smysluplný!",
    /*  85 */
    u"Pozor, datum půjčky je starší než datum pořízení některých knih v seznamu!\n"
    u"Nelze proto výpůjčku provést, neboť by došlo k narušení integrity dat.\n"
    u"Opravte datum půjčky, nebo datum pořízení knihy.\n"
    u" (Oprava data pořízení se provádí na stránce \"Opravy\")",
    /*  86 */
    u"Pozor, bylo zjištěno, že některé knihy v seznamu mají datum pořízení\n"
    u"novější, než je požadované datum vyřazení. Není proto možné pokračovat,\n"
    u"neboť by byla narušena integrita dat. Opravte datum vyřazení nebo datum\n"
    u"pořízení knih na smysluplné hodnoty! (Oprava data pořízení\n"
    u"knihy se prování na stránce \"Opravy\")",
    /*  87 */
    u"Pozor, bylo zjištěno, že opravovaná kniha je právě vypůjčena, a že\n"
    u"datum půjčky je starší než nové datum pořízení. Toto není\n"
    u"povoleno, neboť by tím byla narušena integrita dat! Změňte datum\n"
    u"pořízení na smysluplnou hodnotu. Pokud ale nutně potřebujete tuto\n"
    u"hodnotu zachovat, nejprve knihu vtaťte!",
    /*  88 */ u"Nezadali jste kód klienta, zadajte jej nebo jej nalistujte!",
    /*  89 */
    u"Zadaného klienta nelze odstranit, protože má půjčenou knihu.\n"
    u"Knihu musí nejprve vrátit!",
    /*  90 */
    u"Ve zvolené kategorii stále existují nevyřazené knihy.\n"
    u"Kategorii nelze odstranit!",
    /*  91 */ u"Nezvolili jste kategorii v levém seznamu!",
    /*  92 */ u"Nezvolili jste kategorii v pravém seznamu!",
    /*  93 */ u"Zdrojová kategorie se shoduje s cílovou!",
    /*  94 */ u"Byla zjištěna chyba integrity dat v tabulce kategorií knih!",
    /*  95 */ u"Zadané datum není platné, opravte jej!",
    /*  96 */ u"Byla zjištěna chyba integrity dat v tabulce klientů",
    /*  97 */ u"Bylo zjištěno obecné porušení integrity dat!",
    /*  98 */ u"Nezadali jste jméno záložního souboru!",
    /*  99 */ u"Záložní soubor nemohl být otevřen, překontrolujte jeho jméno!",
    /* 100 */ u"Vyskytl se blíže neurčený problém se záložním souborem!",
    /* 101 */ u"Nelze zapisovat do záložního souboru, zkontrolujte místo na disku!",
    /* 102 */
    u"Soubor není záložním souborem programu Tesmar 2.0 nebo je poškozen\n"
    u"nebo jste vložili disketu ve špatném pořadí!",
    /* 103 */ u"Vložili jste špatnou disketu (v jiném pořadí)!",
    /* 104 */
    u"Vyskytl se problém při náhradě původní databáze novou,\n"
    u"Možná se potýkáte s nedostatkem místa na disku!",
    /* 105 */
    u"Vyskytl se problém při generování seznamu kategorií knih.\n"
    u"Přepnutí do vyhledávacího módu nebude povoleno!",
    /* 106 */ u"Některé vyplněné údaje nejsou platné, opravte je!",
    /* 107 */ u"Požadovaná výpůjčka nebyla nalezena!",
    /* 108 */ u"Pozor, byla zjištěna chyba integrity dat!",
    /* 109 */ u"Nastala databázová chyba při pokusu o tisk!",
    /* 110 */ u"Nezadali jste identifikační číslo, doplňte jej!",
    /* 111 */
    u"Protokol s požadovaným identifikačním číslem nebyl nalezen,\n"
    u"zkontrolujte ho a opravte ho!",
    /* 112 */ u"Musíte zadat datum počátku i konce prohledávaného období!",
    /* 113 */ u"V zadaném období nebyla nalezena žádná výpůjčka!",
    /* 114 */ u"Zadané datum není platné, opravte jej!",
    /* 115 */ u"Musíte zvolit některou výpůjčku ze seznamu!",
    /* 116 */ u"Požadované vrácení knih nebylo nalezeno!",
    /* 117 */ u"V zadaném období nebylo nalezeno žádné vrácení knih!",
    /* 118 */ u"Musíte zvolit některé vrácení ze seznamu!",
    /* 119 */ u"Některé z polí obsahuje nepovolené znaky, odstraňte je!",
    /* 120 */
    u"Došlo k problému při vytváření HTML stránky, zkontrolujte jméno souboru a místo na disku!",
    /* 121 */ u"Nezadali jste kód knihy, doplňte jej!",
    /* 122 */ u"Vyřazená kniha se zadaným kódem nebyla nalezena!",
    /* 123 */ u"Došlo k databázové chybě, akce se nezdařila!",
    /* 124 */ u"Nezvolili jste kategorii knih, vyberte si nějakou!",
};
// Also the highest number the array can answer: message n sits at index n - 1, so 124 is at index
// 123.
constexpr int nPocetZprav = static_cast<int>(std::size(aTextyZprav));
// Catches a row lost or added by mistake, which would move the later texts to wrong numbers. A
// missing comma between two texts is caught as well, since adjacent literals join into one entry.
// A number that loses its text therefore keeps a nullptr row, as 20 does.
static_assert(nPocetZprav == 124);

// The messages of what the program does beyond the desk it was first made with. They are
// numbered from 201 on, so the first catalogue keeps its numbers and its end for good; each
// addition takes a block of its own, so a number once given never moves.
struct SDoplnek {
    // The search key of the table; it must be greater than the number in the row before.
    int nCislo;
    // Ends with a zero, as fromUtf16 needs when it gets no length. Texts 206 and 207 contain %1,
    // which the caller has to fill in with QString::arg.
    const char16_t* szText;
};
// Gaps are allowed, as between 207 and 225, but a new row has to stand in its place by number,
// because TextZpravy finds rows by binary search.
constexpr SDoplnek aDoplnky[] = {
    {201, u"Zadaná kniha není vypůjčena, její výpůjčku nelze prodloužit!"},
    {202, u"Nové datum vrácení není platné, opravte jej!"},
    {203, u"Nové datum vrácení nesmí být dřívější než datum výpůjčky, opravte jej!"},
    {204, u"Došlo k databázové chybě, výpůjčka nebyla prodloužena!"},
    // The restore of a backup that holds a Jet database of the earlier platform.
    {205, u"Zálohu v dřívějším formátu (Jet) nelze převést, neboť chybí program tesmar-jet.\n"
          u"Program je nainstalován neúplně, data byla ponechána v původní podobě!"},
    {206, u"Data převedená ze zálohy porušují pravidla programu, počet porušení: %1.\n"
          u"Přejete si jimi přesto nahradit stávající data?"},
    {207, u"... a dalších porušení: %1."},
    {225, u"Došlo k problému při vytváření souboru CSV, zkontrolujte jméno souboru a místo na "
          u"disku!"},
    {226, u"Došlo k problému při vytváření souboru PDF, zkontrolujte jméno souboru a místo na "
          u"disku!"},
    {235, u"Nastavení programu pochází z dřívější instalace a jeho přístupové heslo zde nelze "
          u"ověřit.\nNásleduje základní nastavení programu s dosavadními hodnotami; je-li "
          u"zapnuto zabezpečení, zadejte heslo znovu."},
    {236, u"Zvolenou složku výměnného média se nepodařilo zapamatovat,\npři příští záloze "
          u"se na ni program zeptá znovu."},
    // A library on a server: its backup and restore are the server's for now.
    {265, u"Knihovna je uložena na serveru, její data program zatím zálohovat neumí.\n"
          u"Zálohu vytvoří správce serveru!"},
    {266, u"Knihovna je uložena na serveru, zálohu do ní program zatím obnovit neumí.\n"
          u"Data zůstávají beze změny!"},
};

// Compares each row with the one before it. Equal numbers fail too, so a duplicate is caught along
// with a wrong order. Being constexpr, it can be evaluated inside the static_assert below.
constexpr bool JsouVzestupne() {
    // Starts at 1 because row 0 has no row before it.
    for (std::size_t i = 1; i < std::size(aDoplnky); ++i) {
        if (aDoplnky[i - 1].nCislo >= aDoplnky[i].nCislo) {
            return false;
        }
    }
    return true;
}
// A first number above 124 and ascending order together put the whole table beyond the first
// catalogue. TextZpravy relies on that to choose the table by the number alone.
static_assert(aDoplnky[0].nCislo > nPocetZprav && JsouVzestupne(),
              "the additions are numbered after the first catalogue, in ascending order");

} // namespace

// Gives an empty string for zero, negative numbers, 20 and numbers in a gap such as 208, so an
// empty result means that there is no such message. Placeholders are returned unfilled.
QString TextZpravy(int nCislo) {
    // Stays null both for an unlisted number and for a listed one without a text, so one test at
    // the end covers both.
    const char16_t* szText = nullptr;
    if (nCislo >= 1 && nCislo <= nPocetZprav) {
        szText = aTextyZprav[nCislo - 1];
    } else {
        const auto* pKonec = std::end(aDoplnky);
        // Finds the first row whose number is not below nCislo. 203 lands on its own row, 210
        // lands on 225, and 300 lands on the end.
        const auto* pDoplnek =
            std::lower_bound(std::begin(aDoplnky), pKonec, nCislo,
                             [](const SDoplnek& doplnek, int n) { return doplnek.nCislo < n; });
        // The end is tested first because it must not be read. The comparison of numbers then
        // rejects a neighbour, such as 225 found for 210.
        if (pDoplnek != pKonec && pDoplnek->nCislo == nCislo) {
            szText = pDoplnek->szText;
        }
    }
    // fromUtf16 copies the characters up to the closing zero, so the result does not depend on the
    // table.
    return szText == nullptr ? QString() : QString::fromUtf16(szText);
}

// Suits messages that only need to be acknowledged, because no answer comes back. Message 206, a
// question with a placeholder, would appear here with %1 unfilled and only an OK button, so it
// needs TextZpravy and a box of its own.
void CZprava::Zobraz() const {
    const QString strText = TextZpravy(m_nCislo);
    // A number without a text, such as 20, opens no box at all, and the caller is not told.
    if (strText.isEmpty()) {
        return;
    }
    // The caption and the picture keep their defaults: the box's own caption and no picture.
    SZpravaBox zprava;
    zprava.strText = strText;
    // Message 1 reports a result without errors and is the only one shown as information. The
    // others, additions from 201 on included, are shown as errors.
    zprava.nDruh = m_nCislo == 1 ? ZPRAVA_INFORMACE : ZPRAVA_CHYBA;
    zprava.nTlacitka = TLACITKA_OK;
    // Lets the installed implementation tell which catalogue message it shows; boxes made by
    // ZRMessageBox leave this at 0.
    zprava.nCislo = m_nCislo;
    // The answer is dropped, since OK is the only button.
    ZobrazZpravu(zprava);
}

// The argument's type chooses between the two overloads: a plain number goes to the catalogue, an
// ETextZpravy value comes here. The switch has no default, so compilers that warn about unhandled
// enumerators can point out a new text that was not added.
QString TextZpravy(ETextZpravy eText) {
    switch (eText) {
    // Speaks of the loan as already made, so it belongs after the loan is stored; a No then skips
    // only the printing.
    case ETextZpravy::OtazkaTiskVypujcky:
        return QStringLiteral("Přejete si vytisknout protokol o právě provedené výpůjčce?");
    // The counterpart for returned books, likewise to be asked once the return is stored.
    case ETextZpravy::OtazkaTiskVraceni:
        return QStringLiteral("Přejete si vytisknout protokol o právě provedeném vrácení knih?");
    // Offers two ways on, choosing a book or pressing cancel, so the list has to stay open behind
    // the box.
    case ETextZpravy::VarovaniBezKnihy:
        return QStringLiteral("Musíte zvolit ze seznamu nějakou knihu!\nPokud chcete akci "
                              "stronovat, stiskněte storno.");
    // The same warning for a list of clients.
    case ETextZpravy::VarovaniBezKlienta:
        return QStringLiteral("Musíte zvolit ze seznamu nějakého klienta!\nPokud chcete akci "
                              "stronovat, stiskněte storno.");
    // Points the operator to the settings, where locking during the run is turned on. The blank
    // after the line break is part of the text.
    case ETextZpravy::ZamykaniVypnuto:
        return QStringLiteral("Funkce zabezpečení za běhu není aktivována. Pokud ji chcete "
                              "využívat,\n zapněte ji v nastavení programu.");
    // The blanks at both ends belong to the text; passing it through Vycisti would remove them.
    case ETextZpravy::OtazkaKonecZamceni:
        return QStringLiteral("          Chcete skutečně ukončit program?          ");
    // Announces that the book goes together with all its loans, so the deletion that follows a Yes
    // has to cover both.
    case ETextZpravy::OtazkaVymazatKnihu:
        return QStringLiteral(
            "Pozor, skutečně chcete vymazat tuto knihu včetně všech jejich případných výpůjček?");
    // Asked once for the whole list by CPageVyrazeni::Proved, after the dates are checked and
    // before the first book is discarded.
    case ETextZpravy::OtazkaVyraditKnihy:
        return QStringLiteral("Pozor, skutečně chcete vyřadit uvedené knihy?");
    // Reports a conversion that has already happened during the restore. Message 205 covers the
    // case where the conversion program is absent.
    case ETextZpravy::ZalohaPrevedenaZJet:
        return QStringLiteral("Záloha obsahovala databázi v dřívějším formátu (Jet),\n"
                              "při obnově byla převedena do nového formátu.");
    // A caption rather than a message: it is meant for strTitulek, together with the picture
    // nIkonaVyzvy.
    case ETextZpravy::TitulekVyzvy:
        return QStringLiteral("Výzva");
    // Has to be asked before the file is opened for writing, since truncating it would already
    // lose the older backup.
    case ETextZpravy::OtazkaPrepsatZalohu:
        return QStringLiteral("Záložní soubor zadaného jména již existuje, přejete si ho přepsat?");
    // Fits only an export that ran to its end; ExportNedokoncen is its opposite.
    case ETextZpravy::ExportDokoncen:
        return QStringLiteral("Export dat byl úspěšně dokončen!");
    // Gives no cause. Messages 120, 225 and 226 name the trouble with an HTML, CSV or PDF file.
    case ETextZpravy::ExportNedokoncen:
        return QStringLiteral("Pozor, export dat nebyl úspěšně dokončen!");
    // The count goes in for %d, which needs a printf-style call such as QString::asprintf;
    // QString::arg replaces only markers like %1.
    case ETextZpravy::PocetDisket:
        return QStringLiteral(
            "Počet disket, potřebných pro zálohu: %d\n\nDiskety musí být prázdné!");
    // Takes the diskette's serial number for %d, also printf-style. It asks for an empty diskette,
    // so it fits writing a backup and not reading one.
    case ETextZpravy::VlozteDalsiPrazdnouDisketu:
        return QStringLiteral("Vložte prosím další prázdnou disketu (s pořadovým číslem %d).");
    // Warns that the present data will be replaced with no way back, so it has to come before
    // anything in the database changes.
    case ETextZpravy::OtazkaObnovy:
        return QStringLiteral(
            "Přejete si skutečně provést obnovu dat ze zálohy?\nTato akce způsobí "
            "kompletní nahrazení stávajících\ndat novými bez možnosti návratu!");
    // The reading counterpart, without the word for empty, again with %d for the serial number.
    // The order matters: message 103 reports a diskette put in out of turn.
    case ETextZpravy::VlozteDalsiDisketu:
        return QStringLiteral("Vložte prosím další disketu (s pořadovým číslem %d)");
    // Here a Yes means stopping the restore, not going on with it, so the answer must not be
    // handled like the one to OtazkaObnovy.
    case ETextZpravy::OtazkaUkoncitObnovu:
        return QStringLiteral("Chcete skutečně ukončit obnovu dat ze zálohy?");
    // States that the data were left as they were, which holds only when the restore stops before
    // the original database is replaced.
    case ETextZpravy::ObnovaPrerusena:
        return QStringLiteral("Obnova dat ze zálohy byla přerušena uživatelem, data\nbyly "
                              "ponechány v původní podobě!");
    // Belongs after the replacement has succeeded; message 104 reports a failure in that step.
    case ETextZpravy::ObnovaDokoncena:
        return QStringLiteral("Data byly úspěšně obnoveny ze zálohy!");
    // Announces a refresh that may take a while, so it has to appear before the refresh starts.
    case ETextZpravy::ObnovaPoImportu:
        return QStringLiteral("Vzhledem k tomu, že byl právě proveden import dat ze zálohy,\nbudou "
                              "data aktualizovány. Tato akce může chvíli trvat!");
    // The same notice for another cause, a discarded book taken back into stock.
    case ETextZpravy::ObnovaPoZruseniVyrazeni:
        return QStringLiteral("Vzhledem k tomu, že bylo zrušeno vyřazení některé knihy, budou data "
                              "aktualizovány.\nTato akce může chvíli trvat!");
    // Promises that the client stays in the loan history, so the record has to be kept and not
    // deleted. Messages 12 and 16 rest on the same rule: a removed client's code cannot be given
    // again, and the data can no longer be changed.
    case ETextZpravy::VarovaniOdstraneniKlienta:
        return QStringLiteral("Pozor, tato akce je nevratná, po jejím provedení bude zvolený "
                              "klient\nvyřazen navždy z databáze. Pouze o něm zůstanou "
                              "informace\n v historii výpůjček knihy. Skutečně chcete tohoto "
                              "klienta vyřadit?");
    // The removed category is kept for the archive too, which is why message 6 refuses its name
    // for a new one. Message 90 refuses the removal while the category still has books that are
    // not discarded.
    case ETextZpravy::VarovaniOdstraneniKategorie:
        return QStringLiteral("Pozor, tato akce je nevratná, po jejím provedení bude zvolená "
                              "kategorie\nvyřazena navždy z databáze. Pouze o ní zůstanou "
                              "informace pro archivní účely.\n Skutečně chcete tuto kategorii "
                              "vyřadit?");
    // Confirms the saved file and asks a question in one box, so it needs Yes and No buttons and a
    // file that is already written.
    case ETextZpravy::OtazkaOtevritPdf:
        return QStringLiteral("Sestava byla uložena do souboru PDF. Přejete si ji otevřít?");
    // An empty search result is no error. As a named text it lets the caller choose the kind of
    // box, whereas Zobraz would show a numbered one as an error.
    case ETextZpravy::ZadnaKniha:
        return QStringLiteral("Nebyla nalezena žádná odpovídající kniha");
    }
    // Reached by a value that no case handles; the empty string matches what the numbered overload
    // gives for an unknown number.
    return {};
}
