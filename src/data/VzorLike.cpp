/*
 * Rewrites a Jet pattern as a LIKE pattern in one pass, one character at a time: "10%*" becomes
 * "10\%%".
 */
#include "data/VzorLike.h"

QString VzorLike(const QString& strVzorJet) {
    QString strVzor;
    strVzor.reserve(strVzorJet.size() + 4);
    for (const QChar ch : strVzorJet) {
        if (ch == u'*') {
            strVzor += u'%';
        } else {
            if (ch == u'%' || ch == u'_' || ch == chEscapeLike) {
                strVzor += chEscapeLike;
            }
            strVzor += ch;
        }
    }
    return strVzor;
}
