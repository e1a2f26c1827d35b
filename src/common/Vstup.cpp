/*
 * Trims typed text and looks for characters barred from queries.
 */
#include "common/Vstup.h"

namespace {

bool JeMezera(QChar znak) {
    return znak == u' ' || znak == u'\t' || znak == u'\n' || znak == u'\r';
}

} // namespace

// The two indices close in from both ends. Text made only of blanks leaves them equal and gives an
// empty string; blanks between words stay.
QString Vycisti(const QString& strText) {
    qsizetype nZacatek = 0;
    qsizetype nKonec = strText.size();
    while (nZacatek < nKonec && JeMezera(strText.at(nZacatek))) {
        ++nZacatek;
    }
    while (nKonec > nZacatek && JeMezera(strText.at(nKonec - 1))) {
        --nKonec;
    }
    return strText.mid(nZacatek, nKonec - nZacatek);
}

bool JeBezZakazanychZnaku(const QString& strText) {
    for (const char* pZnak = strZakazaneZnaky; *pZnak != '\0'; ++pZnak) {
        if (strText.contains(QLatin1Char(*pZnak))) {
            return false;
        }
    }
    return true;
}
