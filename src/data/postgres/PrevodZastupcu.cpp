/*
 * Renumbers the "?" placeholders of an SQL text in a single scan that copies literals, quoted
 * names and comments whole. "A = ? AND B = '?'" becomes "A = $1 AND B = '?'" with one parameter
 * counted.
 */
#include "data/postgres/PrevodZastupcu.h"

#include <algorithm>

namespace {

bool JeZnakSlova(QChar ch) {
    return ch.isLetterOrNumber() || ch == u'_';
}

} // namespace

SPrevedenyPrikaz PrevedZastupce(const QString& strSQL) {
    SPrevedenyPrikaz prevedeny;
    QString strVysledek;
    strVysledek.reserve(strSQL.size() + 16);
    const qsizetype nDelka = strSQL.size();
    for (qsizetype i = 0; i < nDelka; ++i) {
        const QChar ch = strSQL.at(i);
        const QChar chDalsi = i + 1 < nDelka ? strSQL.at(i + 1) : QChar();
        if (ch == u'?') {
            strVysledek += u'$' + QString::number(++prevedeny.nParametru);
            continue;
        }
        // nKonec is the last character of the piece to copy; an ordinary character is a piece of
        // its own.
        qsizetype nKonec = i;
        if (ch == u'\'' || ch == u'"') {
            // A doubled quote inside is the quote itself: the scan simply ends and starts
            // again there. An E'...' literal also escapes it with a backslash.
            const bool bEscape = ch == u'\'' && i > 0 && strSQL.at(i - 1).toLower() == u'e' &&
                                 (i < 2 || !JeZnakSlova(strSQL.at(i - 2)));
            // The E must stand alone: in LIKE'a' it ends a word, so a backslash there is an
            // ordinary character.
            nKonec = i + 1;
            while (nKonec < nDelka && strSQL.at(nKonec) != ch) {
                nKonec += bEscape && strSQL.at(nKonec) == u'\\' ? 2 : 1;
            }
        } else if (ch == u'-' && chDalsi == u'-') {
            nKonec = strSQL.indexOf(u'\n', i);
            nKonec = nKonec < 0 ? nDelka - 1 : nKonec;
        } else if (ch == u'/' && chDalsi == u'*') {
            nKonec = strSQL.indexOf(QLatin1String("*/"), i + 2);
            nKonec = nKonec < 0 ? nDelka - 1 : nKonec + 1;
        }
        // An unclosed literal, or a backslash as the last character, leaves nKonec past the end.
        nKonec = std::min(nKonec, nDelka - 1);
        strVysledek += QStringView(strSQL).mid(i, nKonec - i + 1);
        i = nKonec;
    }
    prevedeny.sql = strVysledek.toUtf8();
    return prevedeny;
}
