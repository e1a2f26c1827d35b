#include "settings/Nastaveni.h"

#include "settings/KodWin1250.h"

#include <QDataStream>
#include <QFile>
#include <QSaveFile>

namespace {

// The password scramble and the filler are part of the stored format: records written by
// every earlier version carry passwords made with exactly these values.
constexpr std::array<qint32, 16> aNasobiteleHesla = {
    1117, 2003, 1433, 2851, 3257, 577, 4703, 863, 3779, 1741, 5281, 2459, 6007, 7919, 8191, 9973,
};
constexpr char16_t szVyplnHesla[] = u"hsld";

constexpr int nNejkratsiHeslo = 3;
constexpr int nNejdelsiHeslo = 16;

qint32 KodZnakuHesla(QChar znak, int nPozice) {
    return static_cast<qint8>(KodWin1250(znak)) * aNasobiteleHesla[nPozice];
}

// The new file is written beside the old one and renamed over it, so a failed write keeps
// the old settings. Unbuffered, because a buffered save file takes a short write (a full
// disk) for success and commits a truncated file.
bool OtevriProZapis(QSaveFile& soubor) {
    soubor.setDirectWriteFallback(true);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ZapisCely(QSaveFile& soubor, const QByteArray& zaznam) {
    return soubor.write(zaznam) == zaznam.size() && soubor.commit();
}

} // namespace

bool CNastaveni::Nacti() {
    QFile soubor(m_strSoubor);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return false;
    }
    return NastavZaznam(soubor.read(nVelikostZaznamu));
}

bool CNastaveni::Zapis() const {
    QSaveFile soubor(m_strSoubor);
    return OtevriProZapis(soubor) && ZapisCely(soubor, Zaznam());
}

bool CNastaveni::Vytvor(const std::function<bool(SZakladniVolby&)>& fnDialog) {
    // Opened before the dialog runs, so the operator fills nothing in where nothing can be
    // saved. Left uncommitted, the file keeps what it held.
    QSaveFile soubor(m_strSoubor);
    if (!OtevriProZapis(soubor)) {
        return false;
    }
    SZakladniVolby volby;
    if (!fnDialog(volby)) {
        return false;
    }
    CNastaveni novy;
    novy.m_strSoubor = m_strSoubor;
    novy.nMagie1 = nHodnotaMagie1;
    novy.nMagie2 = nHodnotaMagie2;
    novy.NastavVolby(volby);
    novy.ZakodujHeslo(volby.strHeslo);
    if (!ZapisCely(soubor, novy.Zaznam())) {
        return false;
    }
    *this = novy;
    return true;
}

CNastaveni::SZakladniVolby CNastaveni::Volby() const {
    SZakladniVolby volby;
    volby.nTiskPujcky = nTiskPujcky;
    volby.nTiskVraceni = nTiskVraceni;
    volby.bHesloPriStartu = bHesloPriStartu != 0;
    volby.bZamykani = bZamykani != 0;
    volby.bNeomezovat = bNeomezovat != 0;
    volby.nDnuVypujcky = nDnuVypujcky;
    volby.nZobrazeniSestavy = nZobrazeniSestavy;
    return volby;
}

void CNastaveni::NastavVolby(const SZakladniVolby& volby) {
    nTiskPujcky = volby.nTiskPujcky;
    nTiskVraceni = volby.nTiskVraceni;
    bHesloPriStartu = volby.bHesloPriStartu ? 1 : 0;
    bZamykani = volby.bZamykani ? 1 : 0;
    bNeomezovat = volby.bNeomezovat ? 1 : 0;
    nDnuVypujcky = volby.bNeomezovat ? 30 : volby.nDnuVypujcky;
    nZobrazeniSestavy = volby.nZobrazeniSestavy;
}

void CNastaveni::ZakodujHeslo(const QString& strHeslo) {
    const QString strUlozene = strHeslo.size() < nNejkratsiHeslo || strHeslo.size() > nNejdelsiHeslo
                                   ? QString::fromUtf16(szVyplnHesla)
                                   : strHeslo;
    nDelkaHesla = static_cast<quint16>(strUlozene.size());
    for (int i = 0; i < strUlozene.size(); ++i) {
        aHeslo[i] = KodZnakuHesla(strUlozene.at(i), i);
    }
}

bool CNastaveni::OverHeslo(const QString& strHeslo) const {
    // A length past 16 can only come from a damaged file; it must not reach past aHeslo.
    if (nDelkaHesla < nNejkratsiHeslo || nDelkaHesla > nNejdelsiHeslo ||
        strHeslo.size() != nDelkaHesla) {
        return false;
    }
    for (int i = 0; i < nDelkaHesla; ++i) {
        if (KodZnakuHesla(strHeslo.at(i), i) != aHeslo[i]) {
            return false;
        }
    }
    return true;
}

QByteArray CNastaveni::Zaznam() const {
    QByteArray zaznam;
    QDataStream out(&zaznam, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << nMagie1 << nTiskPujcky << nTiskVraceni << bHesloPriStartu << bZamykani << bNeomezovat;
    out.writeRawData(aRezerva1.data(), int(aRezerva1.size()));
    out << nDnuVypujcky << nZobrazeniSestavy << nDelkaHesla;
    for (qint32 nKod : aHeslo) {
        out << nKod;
    }
    out.writeRawData(aRezerva2.data(), int(aRezerva2.size()));
    out << nMagie2;
    return zaznam;
}

bool CNastaveni::NastavZaznam(const QByteArray& zaznam) {
    if (zaznam.size() < nVelikostZaznamu) {
        return false;
    }
    CNastaveni nacteny;
    nacteny.m_strSoubor = m_strSoubor;
    QDataStream in(zaznam);
    in.setByteOrder(QDataStream::LittleEndian);
    in >> nacteny.nMagie1 >> nacteny.nTiskPujcky >> nacteny.nTiskVraceni >>
        nacteny.bHesloPriStartu >> nacteny.bZamykani >> nacteny.bNeomezovat;
    in.readRawData(nacteny.aRezerva1.data(), int(nacteny.aRezerva1.size()));
    in >> nacteny.nDnuVypujcky >> nacteny.nZobrazeniSestavy >> nacteny.nDelkaHesla;
    for (qint32& nKod : nacteny.aHeslo) {
        in >> nKod;
    }
    in.readRawData(nacteny.aRezerva2.data(), int(nacteny.aRezerva2.size()));
    in >> nacteny.nMagie2;
    if (nacteny.nMagie1 != nHodnotaMagie1 || nacteny.nMagie2 != nHodnotaMagie2) {
        return false;
    }
    *this = nacteny;
    return true;
}
