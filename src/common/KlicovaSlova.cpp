#include "common/KlicovaSlova.h"

#include "common/Vstup.h"

QString ZakodujKlicovaSlova(const QStringList& seznam) {
    QString strUlozeno;
    for (const QString& strSlovo : seznam) {
        strUlozeno += u'~' + strSlovo + u'~';
    }
    return strUlozeno;
}

QStringList DekodujKlicovaSlova(const QString& strUlozeno) {
    const QString strText = Vycisti(strUlozeno);
    QStringList seznam;
    // The first character is the opening '~' of the first keyword; after each keyword the
    // position steps over its closing '~' and the next one's opening '~'.
    qsizetype nPozice = 1;
    while (nPozice < strText.size()) {
        const qsizetype nVlnovka = strText.indexOf(u'~', nPozice);
        const qsizetype nDelka = nVlnovka < 0 ? -1 : nVlnovka - nPozice;
        const QString strSlovo = Vycisti(strText.mid(nPozice, nDelka));
        if (!strSlovo.isEmpty()) {
            seznam.append(strSlovo);
        }
        if (nVlnovka < 0) {
            break;
        }
        nPozice = nVlnovka + 2;
    }
    return seznam;
}
