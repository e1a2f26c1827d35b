#pragma once

#include <QDateTime>
#include <QtGlobal>
#include <array>

// The layout of a backup. Each volume is one file: the 24-byte header, the next stretch of the
// database file, the end mark, and in the last volume the end mark once more. All integers
// are 32 bits, little-endian.
inline constexpr int nDelkaHlavicky = 24;
inline constexpr int nDelkaZnacky = 4;
inline constexpr quint32 nZnackaZalohy = 0x00110011;
inline constexpr quint32 nKoncovaZnacka = 0x11001100;
// What one diskette took: 22 blocks of 64,000 bytes.
inline constexpr qint64 nDatPlnehoSvazku = 1408000;
// The header's total length has 32 bits.
inline constexpr qint64 nNejdelsiDatabaze = 0xFFFFFFFFLL;

struct SHlavickaSvazku {
    quint32 nCelkovaDelka = 0; // of the whole database file
    quint32 nPocetSvazku = 1;
    quint32 nIndexSvazku = 0; // 0 in the first volume
    quint32 nDatum = 0;       // the backup's day as a date number
    quint32 nZnacka = nZnackaZalohy;
    quint32 nRazitko = 0; // ties the volumes of one backup together

    bool operator==(const SHlavickaSvazku&) const = default;
};

std::array<char, nDelkaHlavicky> ZakodujHlavicku(const SHlavickaSvazku& hlavicka);
SHlavickaSvazku DekodujHlavicku(const std::array<char, nDelkaHlavicky>& data);
std::array<char, nDelkaZnacky> ZakodujZnacku(quint32 nZnacka);
quint32 DekodujZnacku(const std::array<char, nDelkaZnacky>& data);

// The volumes a database of that length takes on diskettes: rounded up, at least one.
quint32 PocetSvazku(qint64 nDelka);
// The data bytes in volume nIndex of the backup the first header describes.
qint64 DatSvazku(const SHlavickaSvazku& prvni, quint32 nIndex);
// A first volume whose count fits its total: one volume of any length, or as many as the
// length takes on diskettes. Any other count would send the reader after volumes that were
// never written (a count of 0 after four thousand million of them).
bool PlatnaPrvniHlavicka(const SHlavickaSvazku& hlavicka);
// A later volume is volume nIndex of the same backup: the same magic, total, count and stamp.
bool PatriKZaloze(const SHlavickaSvazku& prvni, const SHlavickaSvazku& dalsi, quint32 nIndex);

// Day of the month × hour × minute × second, kept in 32 bits; 0 in many a moment.
quint32 RazitkoSady(const QDateTime& cas);
// Percent of the copy done, in 64 bits (a total times 100 does not fit in 32); 100 for an
// empty total.
int Procento(qint64 nHotovo, qint64 nCelkem);
