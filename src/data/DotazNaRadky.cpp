#include "data/DotazNaRadky.h"

#include "data/DatabazovaChyba.h"

#include <QHash>
#include <utility>

namespace {

// The texts are the program's own, a few dozen; those a search builds from its criteria are
// many, so the memory is bounded and simply started again when full.
constexpr qsizetype nNejviceDotazu = 256;

bool JeZnakSlova(QChar ch) {
    return ch.isLetterOrNumber() || ch == '_';
}

// The word at nPozice, case ignored and standing alone, and the blanks after it; the position
// after them, or -1.
qsizetype ZaSlovem(const QString& strSQL, qsizetype nPozice, QLatin1StringView slovo) {
    if (QStringView(strSQL).mid(nPozice, slovo.size()).compare(slovo, Qt::CaseInsensitive) != 0) {
        return -1;
    }
    qsizetype i = nPozice + slovo.size();
    if (i >= strSQL.size() || !strSQL.at(i).isSpace()) {
        return -1;
    }
    while (i < strSQL.size() && strSQL.at(i).isSpace()) {
        ++i;
    }
    return i;
}

// The position of the FROM that ends the select list: outside quotes and parentheses.
qsizetype NajdiFrom(const QString& strSQL, qsizetype nOd) {
    int nHloubka = 0;
    QChar chUvozovka;
    for (qsizetype i = nOd; i < strSQL.size(); ++i) {
        const QChar ch = strSQL.at(i);
        if (!chUvozovka.isNull()) {
            if (ch == chUvozovka) {
                chUvozovka = QChar();
            }
        } else if (ch == '\'' || ch == '"' || ch == '`') {
            chUvozovka = ch;
        } else if (ch == '[') {
            chUvozovka = ']';
        } else if (ch == '(') {
            ++nHloubka;
        } else if (ch == ')') {
            --nHloubka;
        } else if (nHloubka == 0 &&
                   QStringView(strSQL).mid(i, 4).compare(u"FROM", Qt::CaseInsensitive) == 0 &&
                   (i == 0 || !JeZnakSlova(strSQL.at(i - 1))) &&
                   (i + 4 >= strSQL.size() || !JeZnakSlova(strSQL.at(i + 4)))) {
            return i;
        }
    }
    return -1;
}

bool JeJednoSlovo(QStringView text) {
    for (const QChar ch : text) {
        if (ch.isSpace() || ch == ',' || ch == '(' || ch == ')') {
            return false;
        }
    }
    return true;
}

QString Prepis(const QString& strSQL, const QString& strTabulka, const QString& strKlic) {
    qsizetype nZacatek = 0;
    while (nZacatek < strSQL.size() && strSQL.at(nZacatek).isSpace()) {
        ++nZacatek;
    }
    qsizetype nSeznam = ZaSlovem(strSQL, nZacatek, QLatin1StringView("SELECT"));
    if (nSeznam >= 0) {
        const qsizetype nZaDistinct = ZaSlovem(strSQL, nSeznam, QLatin1StringView("DISTINCT"));
        nSeznam = nZaDistinct >= 0 ? nZaDistinct : nSeznam;
    }
    const qsizetype nFrom = nSeznam >= 0 ? NajdiFrom(strSQL, nSeznam) : -1;
    if (nFrom < 0) {
        throw CDatabazovaChyba(QStringLiteral("Sada záznamů nerozumí dotazu (%1).").arg(strSQL));
    }
    const QString strSeznam = strSQL.mid(nSeznam, nFrom - nSeznam).trimmed();
    QString strRadek;
    if (strSeznam == QLatin1String("*")) {
        strRadek = strTabulka + u'.' + strKlic;
    } else if (strSeznam.endsWith(QLatin1String(".*")) && JeJednoSlovo(strSeznam)) {
        strRadek = strSeznam.chopped(1) + strKlic;
    } else {
        throw CDatabazovaChyba(
            QStringLiteral("Sada záznamů vybírá celé řádky své tabulky (%1).").arg(strSQL));
    }
    return strSQL.left(nSeznam) + strRadek + ' ' + strSQL.mid(nFrom);
}

} // namespace

QString DotazNaRadky(const QString& strSQL, const QString& strTabulka, const QString& strKlic) {
    // The key column is the same for every text of one engine; the texts are many.
    static QHash<std::pair<QString, QString>, QString> s_prepsane;
    const std::pair<QString, QString> klic(strTabulka + u' ' + strKlic, strSQL);
    const auto it = s_prepsane.constFind(klic);
    if (it != s_prepsane.constEnd()) {
        return *it;
    }
    QString strDotaz = Prepis(strSQL, strTabulka, strKlic);
    if (s_prepsane.size() >= nNejviceDotazu) {
        s_prepsane.clear();
    }
    s_prepsane.insert(klic, strDotaz);
    return strDotaz;
}
