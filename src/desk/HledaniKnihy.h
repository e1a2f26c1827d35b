#pragma once

#include <QString>

#include <functional>

class CSetKategorie;
class CSetKnihy;

// The desk pages look a book up by its code together with its category.
enum class ENalezKnihy { Nalezena, ZadnaKniha, ZadnaKategorie };

// Opens knihy on the book of the code unless it is discarded, then kategorie on its category.
// Database failures are thrown (CDatabazovaChyba).
ENalezKnihy NajdiKnihu(const QString& strKod, CSetKnihy& knihy, CSetKategorie& kategorie);

// Reads the book's category again after the categories were edited. False, with nothing
// changed, when the book or its category cannot be read, database failures included: the
// name on display then stays, and the next lookup shows the current one.
bool ObnovKategoriiKnihy(qint32 nIdKnihy, qint32& nIdKategorie, QString& strNazev);

// The messages a page shows when the lookup by code fails.
struct SZpravyNalezuKnihy {
    int nZadnaKniha = 0;
    int nZadnaKategorie = 0;
    int nChybaDatabaze = 0;
};

// Looks the book of the code up in the application's database under the wait cursor and hands
// the found book and its category to fnNalezena; 0, or the page's message for what failed.
int HledejKnihuPodleKodu(
    const QString& strKod, const SZpravyNalezuKnihy& zpravy,
    const std::function<void(const CSetKnihy&, const CSetKategorie&)>& fnNalezena);
