/*
 * Turns volume headers and marks into little-endian bytes and back, and works out how a database
 * splits into volumes. The encoder and the decoder use the same six offsets, so they must change
 * together. DatSvazku relies on the count and the total agreeing, so a first header read from a
 * file has to pass PlatnaPrvniHlavicka before its sizes are used. Nothing here keeps state.
 */
#include "backup/HlavickaSvazku.h"

#include <QtEndian>

namespace {

void ZapisCislo(char* pCil, quint32 nHodnota) {
    qToLittleEndian(nHodnota, pCil);
}

quint32 CtiCislo(const char* pZdroj) {
    return qFromLittleEndian<quint32>(pZdroj);
}

} // namespace

std::array<char, nDelkaHlavicky> ZakodujHlavicku(const SHlavickaSvazku& hlavicka) {
    std::array<char, nDelkaHlavicky> data{};
    ZapisCislo(&data[0], hlavicka.nCelkovaDelka);
    ZapisCislo(&data[4], hlavicka.nPocetSvazku);
    ZapisCislo(&data[8], hlavicka.nIndexSvazku);
    ZapisCislo(&data[12], hlavicka.nDatum);
    ZapisCislo(&data[16], hlavicka.nZnacka);
    ZapisCislo(&data[20], hlavicka.nRazitko);
    return data;
}

// Any 24 bytes decode without complaint; the magic is checked only in PlatnaPrvniHlavicka and
// PatriKZaloze.
SHlavickaSvazku DekodujHlavicku(const std::array<char, nDelkaHlavicky>& data) {
    SHlavickaSvazku hlavicka;
    hlavicka.nCelkovaDelka = CtiCislo(&data[0]);
    hlavicka.nPocetSvazku = CtiCislo(&data[4]);
    hlavicka.nIndexSvazku = CtiCislo(&data[8]);
    hlavicka.nDatum = CtiCislo(&data[12]);
    hlavicka.nZnacka = CtiCislo(&data[16]);
    hlavicka.nRazitko = CtiCislo(&data[20]);
    return hlavicka;
}

std::array<char, nDelkaZnacky> ZakodujZnacku(quint32 nZnacka) {
    std::array<char, nDelkaZnacky> data{};
    ZapisCislo(data.data(), nZnacka);
    return data;
}

quint32 DekodujZnacku(const std::array<char, nDelkaZnacky>& data) {
    return CtiCislo(data.data());
}

quint32 PocetSvazku(qint64 nDelka) {
    // 1,408,000 bytes give 1 volume, 1,408,001 give 2; an empty database still takes one.
    return nDelka <= nDatPlnehoSvazku ? 1
                                      : quint32((nDelka + nDatPlnehoSvazku - 1) / nDatPlnehoSvazku);
}

qint64 DatSvazku(const SHlavickaSvazku& prvni, quint32 nIndex) {
    if (prvni.nPocetSvazku <= 1) {
        return prvni.nCelkovaDelka;
    }
    if (nIndex + 1 < prvni.nPocetSvazku) {
        return nDatPlnehoSvazku;
    }
    // The last volume takes the rest: 3,000,000 bytes in 3 volumes leave 3,000,000 - 2 × 1,408,000
    // = 184,000.
    return qint64(prvni.nCelkovaDelka) - qint64(prvni.nPocetSvazku - 1) * nDatPlnehoSvazku;
}

bool PlatnaPrvniHlavicka(const SHlavickaSvazku& hlavicka) {
    if (hlavicka.nZnacka != nZnackaZalohy || hlavicka.nIndexSvazku != 0) {
        return false;
    }
    return hlavicka.nPocetSvazku == 1 ||
           (hlavicka.nCelkovaDelka > nDatPlnehoSvazku &&
            hlavicka.nPocetSvazku == PocetSvazku(hlavicka.nCelkovaDelka));
}

bool PatriKZaloze(const SHlavickaSvazku& prvni, const SHlavickaSvazku& dalsi, quint32 nIndex) {
    return dalsi.nZnacka == nZnackaZalohy && dalsi.nIndexSvazku == nIndex &&
           dalsi.nRazitko == prvni.nRazitko && dalsi.nCelkovaDelka == prvni.nCelkovaDelka &&
           dalsi.nPocetSvazku == prvni.nPocetSvazku;
}

quint32 RazitkoSady(const QDateTime& cas) {
    const QTime cast = cas.time();
    // 14:30:20 on the 15th gives 20 × 30 × 14 × 15 = 126,000.
    return quint32(cast.second()) * quint32(cast.minute()) * quint32(cast.hour()) *
           quint32(cas.date().day());
}

int Procento(qint64 nHotovo, qint64 nCelkem) {
    // The division rounds down, so 999 of 1000 is 99 and 100 means all was copied.
    return nCelkem <= 0 ? 100 : int(nHotovo * 100 / nCelkem);
}
