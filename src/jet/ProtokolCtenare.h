#pragma once

#include "jet/ZdrojTabulek.h"

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

// What the program and its Jet reader tesmar-jet say to each other over the reader's standard
// input and output. Every message is a frame: its length as a 32-bit big-endian number, then
// that many bytes of a QDataStream that begins with the message's kind.
//
// The reader starts with Uvod (bool: Jet 4), or with Chyba when the file cannot be opened.
// Then it answers each request of the program:
//   Tabulky               -> Tabulky (QStringList)
//   Sloupce (table)       -> Sloupce (QList<SSloupecZdroje>)
//   Cti (table, columns)  -> Radky (qint64: the table's own count), then one Radek
//                            (QVariantList) per row, then Konec
// Any answer may be Chyba (QString, the reader's refusal) instead, also in the middle of the
// rows; the reader then waits for the next request. It ends when its input ends.
enum class EZpravaCtenare : quint8 {
    Uvod = 1,
    Tabulky,
    Sloupce,
    Cti,
    Radky,
    Radek,
    Konec,
    Chyba,
};

inline constexpr QDataStream::Version verzeProtokoluCtenare = QDataStream::Qt_6_4;
inline constexpr int nDelkaDelkyRamce = 4;
// A row of the six tables takes a few kB; a frame beyond this is a reader gone wrong.
inline constexpr quint32 nNejdelsiRamec = 64 * 1024 * 1024;

inline void NastavProud(QDataStream& proud) {
    proud.setVersion(verzeProtokoluCtenare);
    // A Single crosses as the four bytes it was read from.
    proud.setFloatingPointPrecision(QDataStream::SinglePrecision);
}

inline QDataStream& operator<<(QDataStream& proud, const SSloupecZdroje& sloupec) {
    return proud << sloupec.strJmeno << qint8(sloupec.typ ? int(*sloupec.typ) : -1)
                 << sloupec.strNazevTypu;
}

inline QDataStream& operator>>(QDataStream& proud, SSloupecZdroje& sloupec) {
    qint8 nTyp = -1;
    proud >> sloupec.strJmeno >> nTyp >> sloupec.strNazevTypu;
    if (nTyp >= int(ETypSloupce::Long) && nTyp <= int(ETypSloupce::Single)) {
        sloupec.typ = ETypSloupce(nTyp);
    } else if (nTyp == -1) {
        sloupec.typ.reset();
    } else {
        proud.setStatus(QDataStream::ReadCorruptData);
    }
    return proud;
}

// One whole frame: the length, the kind, the values.
template <typename... THodnoty>
QByteArray RamecCtenare(EZpravaCtenare eZprava, const THodnoty&... hodnoty) {
    QByteArray ramec;
    {
        QDataStream proud(&ramec, QIODevice::WriteOnly);
        NastavProud(proud);
        proud << quint32(0) << quint8(eZprava);
        ((proud << hodnoty), ...);
    }
    qToBigEndian(quint32(ramec.size() - nDelkaDelkyRamce), ramec.data());
    return ramec;
}
