/*
 * Recognises PostgreSQL addresses and prepares them for display, leaving their reading to libpq's
 * own parser. Each question parses the text anew and frees the settings before it returns, so
 * nothing is kept between calls. No connection is made.
 */
#include "data/postgres/AdresaServeru.h"

#include <QFileInfo>
#include <QStringList>
#include <libpq-fe.h>

namespace {

// The settings libpq reads from the text, or nullptr when it cannot read it; its own error
// text is dropped, as it may quote a piece of the password.
PQconninfoOption* Nastaveni(const QString& strAdresa) {
    char* szChyba = nullptr;
    PQconninfoOption* pNastaveni = PQconninfoParse(strAdresa.toUtf8().constData(), &szChyba);
    PQfreemem(szChyba);
    return pNastaveni;
}

// Writes a value as a libpq keyword string needs it: a plain one as it is, an empty one or one
// with a space, quote or backslash in single quotes. For example, it's becomes 'it\'s'.
QString Hodnota(const char* szHodnota) {
    QString strHodnota = QString::fromUtf8(szHodnota);
    if (!strHodnota.isEmpty() && !strHodnota.contains(u' ') && !strHodnota.contains(u'\'') &&
        !strHodnota.contains(u'\\')) {
        return strHodnota;
    }
    // Backslashes go first; otherwise those added before the quotes would be doubled too.
    strHodnota.replace(u'\\', QLatin1String("\\\\"));
    strHodnota.replace(u'\'', QLatin1String("\\'"));
    return u'\'' + strHodnota + u'\'';
}

} // namespace

bool JeAdresaServeru(const QString& strText) {
    if (strText.startsWith(QLatin1String("postgresql://")) ||
        strText.startsWith(QLatin1String("postgres://"))) {
        return true;
    }
    // A folder's name may contain "=" as well, so an existing folder is ruled out before libpq is
    // asked.
    if (!strText.contains(u'=') || QFileInfo(strText).isDir()) {
        return false;
    }
    PQconninfoOption* pNastaveni = Nastaveni(strText);
    PQconninfoFree(pNastaveni);
    return pNastaveni != nullptr;
}

bool MaHeslo(const QString& strAdresa) {
    PQconninfoOption* pNastaveni = Nastaveni(strAdresa);
    bool bHeslo = false;
    for (const PQconninfoOption* pVolba = pNastaveni;
         pVolba != nullptr && pVolba->keyword != nullptr; ++pVolba) {
        bHeslo = bHeslo || (qstrcmp(pVolba->keyword, "password") == 0 && pVolba->val != nullptr &&
                            pVolba->val[0] != '\0');
    }
    PQconninfoFree(pNastaveni);
    return bHeslo;
}

QString AdresaBezHesla(const QString& strAdresa) {
    PQconninfoOption* pNastaveni = Nastaveni(strAdresa);
    if (pNastaveni == nullptr) {
        return QStringLiteral("(nečitelná adresa serveru)");
    }
    QStringList casti;
    for (const PQconninfoOption* pVolba = pNastaveni; pVolba->keyword != nullptr; ++pVolba) {
        // libpq fills in no defaults here, so a setting the address does not name has no value and
        // is left out.
        if (pVolba->val != nullptr && qstrcmp(pVolba->keyword, "password") != 0) {
            casti.append(QString::fromUtf8(pVolba->keyword) + u'=' + Hodnota(pVolba->val));
        }
    }
    PQconninfoFree(pNastaveni);
    return casti.join(u' ');
}
