#pragma once

#include <QString>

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
