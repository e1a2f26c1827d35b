#pragma once

#include <QIcon>
#include <QString>

// The program's images, drawn as resources/ikony/<n>.svg (the button and picture icons, by
// their number) and resources/ikony/toolbar/<id>.svg (the toolbar's, by the command id), and
// compiled in as PNG at the sizes the program shows them.
enum EIkona : int {
    IKONA_PRIDAT = 138,       // put an item into a list ("Přidat")
    IKONA_ODEBRAT = 139,      // take an item out of a list ("Odebrat")
    IKONA_PLUS = 140,         // small add button (a keyword)
    IKONA_MINUS = 141,        // small remove button (a keyword)
    IKONA_OK = 142,           // confirm: "OK", "  Půjčit", "  Vrátit", "Start"
    IKONA_STORNO = 143,       // cancel: "  Storno"
    IKONA_OPRAVIT = 144,      // save a correction ("  Opravit")
    IKONA_PUVODNI = 145,      // back to the stored values ("    Původní")
    IKONA_VYMAZAT = 146,      // delete for good ("  Vymazat")
    IKONA_KATEGORIE = 147,    // picture: a category of books
    IKONA_KLIENT = 148,       // picture: a client
    IKONA_DISK = 149,         // picture: the hard disk (backup to a file)
    IKONA_DISKETA = 150,      // picture: a diskette (backup to diskettes, diskette prompts)
    IKONA_KNIHA_HLEDAT = 151, // picture: looking a book up by its code
    IKONA_KNIHA_ZPET = 152,   // picture: a discarded book taken back into stock
    IKONA_OBNOVA = 153,       // picture: restoring the data from a backup
    IKONA_ZALOHA = 154,       // picture: backing the data up
    IKONA_DATUM = 179,        // picture: a day (calendar)
};

// Each image is read once per size, when it is first painted, and shared by every widget that
// shows it.

// The image of the icon number; a null icon for a number the program has no image for.
QIcon IkonaCislo(int nCislo);
// The toolbar image of the command; a null icon for a command without one.
QIcon IkonaPrikazu(int nIdPrikazu);
// The program's own icon (window and about box).
QIcon IkonaProgramu();
