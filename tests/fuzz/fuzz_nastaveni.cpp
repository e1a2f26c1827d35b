#include "settings/Nastaveni.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

// The settings reader over arbitrary file contents: it must never read past what it got,
// and a record it accepts must be stored back exactly as it was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nVelikost) {
    static QTemporaryDir s_adresar;
    static const QString s_strSoubor = s_adresar.filePath(QStringLiteral("tstts.dat"));
    const QByteArray obsah(reinterpret_cast<const char*>(pData), qsizetype(nVelikost));
    {
        QFile soubor(s_strSoubor);
        if (!soubor.open(QIODevice::WriteOnly) || soubor.write(obsah) != obsah.size()) {
            std::abort();
        }
    }
    CNastaveni nastaveni;
    nastaveni.m_strSoubor = s_strSoubor;
    const bool bPlatny = nastaveni.Nacti();
    if (bPlatny != (obsah.size() >= CNastaveni::nVelikostZaznamu &&
                    obsah.startsWith(QByteArray::fromHex("ffff0000")) &&
                    obsah.mid(160, 4) == QByteArray::fromHex("0ff00000"))) {
        std::abort();
    }
    if (bPlatny && nastaveni.Zaznam() != obsah.left(CNastaveni::nVelikostZaznamu)) {
        std::abort();
    }
    // A password of another length is refused before any hashing, whatever the record holds.
    if (bPlatny && nastaveni.OverHeslo(QString(nastaveni.nDelkaHesla + 1, QLatin1Char('x')))) {
        std::abort();
    }
    return 0;
}
