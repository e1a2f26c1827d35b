#pragma once

#include <QString>

// The program's message box, as the rest of the program calls it. The core only holds the
// seam: the widget implementation (controls/) installs itself at start-up, tests install a
// recorder that notes each box and answers from a script.

enum EDruhZpravy : int {
    ZPRAVA_INFORMACE = 1,
    ZPRAVA_OTAZKA = 2,
    ZPRAVA_CHYBA = 3,
    ZPRAVA_VAROVANI = 4,
};

enum ETlacitkaZpravy : int {
    TLACITKA_ANO_NE = 3,     // returns IDANO or IDNE
    TLACITKA_POKRACOVAT = 7, // two buttons before an irreversible action; IDANO goes on
    TLACITKA_OK = 512,       // returns IDOK
    TLACITKA_OK_VYZVA = 516, // OK and Cancel (a prompt); IDOK when confirmed, IDNE otherwise

    // Yes, No and Cancel; returns IDANO, IDNE or IDZRUSIT.
    TLACITKA_ANO_NE_ZRUSIT = 8,
};

// The picture of the "Výzva" prompts of the backup (a diskette).
inline constexpr int nIkonaVyzvy = 150;

enum EOdpovedZpravy : int {
    IDANO = 1,
    IDNE = 2,
    IDOK = 512,
    IDZRUSIT = 4,
};

struct SZpravaBox {
    QString strTitulek; // empty: the box's default caption
    QString strText;
    int nDruh = ZPRAVA_CHYBA;
    int nTlacitka = TLACITKA_OK;
    int nIkona = 0; // 0: none
    int nCislo = 0; // number of the catalogue message shown, 0 for other texts
};

class CZobrazovacZprav {
public:
    virtual ~CZobrazovacZprav() = default;
    virtual int Zobraz(const SZpravaBox& zprava) = 0;
};

// Installs the implementation that shows boxes (not owned); nullptr removes it. Without one
// a box is not shown and the answer is the first button (IDANO or IDOK).
void NastavZobrazovacZprav(CZobrazovacZprav* pZobrazovac);
CZobrazovacZprav* ZobrazovacZprav();

// The code of the first button of a button set: what a box answers when nobody chooses.
int PrvniTlacitko(int nTlacitka);

// Every box goes through here, catalogue messages (with their number) and other texts alike,
// so that the installed implementation sees all of them.
int ZobrazZpravu(const SZpravaBox& zprava);

int ZRMessageBox(const QString& strTitulek, const QString& strText, int nDruh, int nTlacitka,
                 int nIkona = 0);
