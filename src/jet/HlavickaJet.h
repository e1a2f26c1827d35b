#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whether the file begins as a Jet database does (Jet 3, Jet 4, or the later ACE form); reads
// only its first bytes. The program asks this before it starts the reader at all, and the
// reader asks it again before libmdb sees the file.
inline bool MaHlavickuJet(const QString& strCesta) {
    QFile soubor(strCesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray hlavicka = soubor.read(19);
    return hlavicka.size() == 19 && hlavicka.startsWith(QByteArray("\x00\x01\x00\x00", 4)) &&
           (hlavicka.mid(4) == "Standard Jet DB" || hlavicka.mid(4) == "Standard ACE DB");
}
