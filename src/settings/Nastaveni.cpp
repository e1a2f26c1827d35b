#include "settings/Nastaveni.h"

#include <QDataStream>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QtEndian>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// aHeslo: tag, iteration count (little-endian), salt, hash, zeros.
constexpr std::array<quint8, 4> aZnackaHesla = {'P', 'B', 'K', '1'};
constexpr int nPoziceIteraci = 4;
constexpr int nPoziceSoli = 8;
constexpr int nDelkaSoli = 16;
constexpr int nPoziceOtisku = nPoziceSoli + nDelkaSoli;
constexpr int nDelkaOtisku = 32;
// A count far beyond the program's own can only be hand-made; it must not stall the check.
constexpr quint32 nNejvicIteraci = CNastaveni::nIteraceHesla * 16;

constexpr int nNejkratsiHeslo = 3;
constexpr int nNejdelsiHeslo = 16;
constexpr int nDelkaVyplne = 4;

using TOtisk = std::array<unsigned char, nDelkaOtisku>;

bool Otisk(const QString& strHeslo, const quint8* pSul, quint32 nIteraci, TOtisk& otisk) {
    const QByteArray bajty = strHeslo.toUtf8();
    return PKCS5_PBKDF2_HMAC(bajty.constData(), int(bajty.size()), pSul, nDelkaSoli, int(nIteraci),
                             EVP_sha256(), nDelkaOtisku, otisk.data()) == 1;
}

// Nobody knows it and nothing asks for it: it only keeps the record's password legal.
QString NahodnaVypln() {
    QString strVypln;
    for (int i = 0; i < nDelkaVyplne; ++i) {
        strVypln.append(QChar(u'a' + QRandomGenerator::system()->bounded(26)));
    }
    return strVypln;
}

// The new file is written beside the old one and renamed over it. Never in place, not even
// where the folder cannot take the temporary file: a write failing halfway would leave a
// damaged record, and the next start would take the operator to the first-run dialog.
// Unbuffered, because a buffered save file takes a short write (a full disk) for success and
// commits a truncated file.
bool OtevriProZapis(QSaveFile& soubor) {
    soubor.setDirectWriteFallback(false);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// A switch keeps the odd non-zero value a record may hold as long as it stays on.
template <typename T>
void NastavPrepinac(T& nPrepinac, bool bZapnuto) {
    if (bZapnuto != (nPrepinac != 0)) {
        nPrepinac = bZapnuto ? 1 : 0;
    }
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
    return Zaloz(CNastaveni(), SZakladniVolby(), fnDialog);
}

bool CNastaveni::Prevezmi(const std::function<bool(SZakladniVolby&)>& fnDialog) {
    return Zaloz(*this, Volby(), fnDialog);
}

bool CNastaveni::Zaloz(const CNastaveni& zaklad, SZakladniVolby navrh,
                       const std::function<bool(SZakladniVolby&)>& fnDialog) {
    // Opened before the dialog runs, so the operator fills nothing in where nothing can be
    // saved. Left uncommitted, the file keeps what it held.
    QSaveFile soubor(m_strSoubor);
    if (!OtevriProZapis(soubor)) {
        return false;
    }
    if (!fnDialog(navrh)) {
        return false;
    }
    CNastaveni novy = zaklad;
    novy.m_strSoubor = m_strSoubor;
    novy.nMagie1 = nHodnotaMagie1;
    novy.nMagie2 = nHodnotaMagie2;
    novy.NastavVolby(navrh);
    novy.ZakodujHeslo(navrh.strHeslo);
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
    volby.bCteckaKodu = bCteckaKodu != 0;
    return volby;
}

void CNastaveni::NastavVolby(const SZakladniVolby& volby) {
    nTiskPujcky = volby.nTiskPujcky;
    nTiskVraceni = volby.nTiskVraceni;
    NastavPrepinac(bHesloPriStartu, volby.bHesloPriStartu);
    NastavPrepinac(bZamykani, volby.bZamykani);
    NastavPrepinac(bNeomezovat, volby.bNeomezovat);
    nDnuVypujcky = volby.bNeomezovat ? 30 : volby.nDnuVypujcky;
    nZobrazeniSestavy = volby.nZobrazeniSestavy;
    NastavPrepinac(bCteckaKodu, volby.bCteckaKodu);
}

void CNastaveni::ZakodujHeslo(const QString& strHeslo) {
    const QString strUlozene = strHeslo.size() < nNejkratsiHeslo || strHeslo.size() > nNejdelsiHeslo
                                   ? NahodnaVypln()
                                   : strHeslo;
    std::array<quint8, 64> aNove{};
    std::copy(aZnackaHesla.begin(), aZnackaHesla.end(), aNove.begin());
    qToLittleEndian(nIteraceHesla, aNove.data() + nPoziceIteraci);
    QRandomGenerator::system()->generate(aNove.begin() + nPoziceSoli,
                                         aNove.begin() + nPoziceSoli + nDelkaSoli);
    TOtisk otisk{};
    if (!Otisk(strUlozene, aNove.data() + nPoziceSoli, nIteraceHesla, otisk)) {
        // Only an exhausted library gets here; a record without its tag accepts nothing.
        aNove.fill(0);
    }
    std::copy(otisk.begin(), otisk.end(), aNove.begin() + nPoziceOtisku);
    nDelkaHesla = static_cast<quint16>(strUlozene.size());
    aHeslo = aNove;
}

bool CNastaveni::OverHeslo(const QString& strHeslo) const {
    if (nDelkaHesla < nNejkratsiHeslo || nDelkaHesla > nNejdelsiHeslo ||
        strHeslo.size() != nDelkaHesla || !HesloOveritelne()) {
        return false;
    }
    const quint32 nIteraci = qFromLittleEndian<quint32>(aHeslo.data() + nPoziceIteraci);
    if (nIteraci == 0 || nIteraci > nNejvicIteraci) {
        return false;
    }
    TOtisk otisk{};
    return Otisk(strHeslo, aHeslo.data() + nPoziceSoli, nIteraci, otisk) &&
           CRYPTO_memcmp(otisk.data(), aHeslo.data() + nPoziceOtisku, nDelkaOtisku) == 0;
}

bool CNastaveni::HesloOveritelne() const {
    return std::equal(aZnackaHesla.begin(), aZnackaHesla.end(), aHeslo.begin());
}

QByteArray CNastaveni::Zaznam() const {
    QByteArray zaznam;
    QDataStream out(&zaznam, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << nMagie1 << nTiskPujcky << nTiskVraceni << bHesloPriStartu << bZamykani << bNeomezovat;
    out.writeRawData(aRezerva1.data(), int(aRezerva1.size()));
    out << nDnuVypujcky << nZobrazeniSestavy << nDelkaHesla;
    out.writeRawData(reinterpret_cast<const char*>(aHeslo.data()), int(aHeslo.size()));
    out << bCteckaKodu;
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
    in.readRawData(reinterpret_cast<char*>(nacteny.aHeslo.data()), int(nacteny.aHeslo.size()));
    in >> nacteny.bCteckaKodu;
    in.readRawData(nacteny.aRezerva2.data(), int(nacteny.aRezerva2.size()));
    in >> nacteny.nMagie2;
    if (nacteny.nMagie1 != nHodnotaMagie1 || nacteny.nMagie2 != nHodnotaMagie2) {
        return false;
    }
    *this = nacteny;
    return true;
}
