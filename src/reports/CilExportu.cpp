/*
 * Chooses the name and place of an export file and writes it so that a failure cannot damage an
 * older file. CZapisExportu is used in a fixed order: Otevri(), then appending to Buffer() with
 * Zapsano() between the records, then Zavri(). The flag m_bChyba remembers the first failed write
 * until the next Otevri(), so a caller may rely on the result of Zavri() alone.
 */
#include "reports/CilExportu.h"

#include "backup/CestyZalohy.h"
#include "common/Hodiny.h"
#include "controls/SouborovyDialog.h"
#include "operace/DotazySestav.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr qsizetype nVelikostBufferu = 1 << 16;

QLatin1String ZkratkaDruhu(int nDruh) {
    switch (nDruh) {
    case SESTAVA_VYHLEDAVANI:
        return QLatin1String("vyhledavani");
    case SESTAVA_VYPUJCKY_KLIENTA:
        return QLatin1String("vypujcky-klienta");
    case SESTAVA_KATEGORIE:
        return QLatin1String("kategorie");
    case SESTAVA_HISTORIE_KLIENTA:
        return QLatin1String("historie-klienta");
    case SESTAVA_PRODLENI:
        return QLatin1String("prodleni");
    case SESTAVA_VYPUJCENE:
        return QLatin1String("vypujcene");
    case SESTAVA_VYRAZENE:
        return QLatin1String("vyrazene");
    case SESTAVA_V_KNIHOVNE:
        return QLatin1String("v-knihovne");
    case SESTAVA_VSECHNY:
        return QLatin1String("vsechny");
    case SESTAVA_PRODLENI_KLIENTA:
        return QLatin1String("prodleni-klienta");
    // A kind without a case still gets a valid name, such as "sestava-sestava-2024-05-03.csv".
    default:
        return QLatin1String("sestava");
    }
}

} // namespace

QString NavrhJmenaExportu(int nDruh, const QString& strPripona) {
    return QStringLiteral("sestava-%1-%2.%3")
        .arg(ZkratkaDruhu(nDruh), CHodiny::Dnes().toString(Qt::ISODate), strPripona);
}

QString VolneJmenoSouboru(const QString& strCesta) {
    const QFileInfo soubor(strCesta);
    QString strVolne = strCesta;
    for (int nPoradi = 2; QFileInfo::exists(strVolne); ++nPoradi) {
        const QString strJmeno =
            soubor.suffix().isEmpty()
                ? QStringLiteral("%1-%2").arg(soubor.completeBaseName()).arg(nPoradi)
                : QStringLiteral("%1-%2.%3")
                      .arg(soubor.completeBaseName())
                      .arg(nPoradi)
                      .arg(soubor.suffix());
        // Built from the original name each time, so the numbers do not pile up: "a.tar.gz" is
        // followed by "a.tar-2.gz" and then "a.tar-3.gz".
        strVolne = soubor.dir().filePath(strJmeno);
    }
    return strVolne;
}

QString VyberCilExportu(QWidget* pRodic, const QString& strJmeno, const QString& strFiltr,
                        const QString& strPripona) {
    const QDir slozka(SlozkaExportu());
    // Must come before the dialog, which is to open in this folder.
    PripravSlozkyPracovni();
    QString strCesta = SouborUlozitJako(pRodic, QStringLiteral("Zadejte jméno výstupního souboru"),
                                        slozka.filePath(strJmeno), strFiltr);
    // An empty path means cancelled and must stay empty, or it would turn into a file named
    // ".csv". A typed "prehled" becomes "prehled.csv", while "prehled.txt" is kept.
    if (!strCesta.isEmpty() && QFileInfo(strCesta).suffix().isEmpty()) {
        strCesta += QLatin1Char('.') + strPripona;
    }
    return strCesta;
}

bool CZapisExportu::Otevri(const QString& strCesta) {
    m_soubor.setFileName(strCesta);
    m_bChyba = false;
    m_buffer.clear();
    // Unbuffered, so that a short write (a full disk) shows in the count write returns: the
    // device's own buffer would lose it at the flush and commit a cut-off file.
    return m_soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

// Empties the buffer even when the write fell short; the data is lost then, but m_bChyba makes
// Zavri() discard the file.
bool CZapisExportu::Vyprazdni() {
    if (!m_buffer.isEmpty() && m_soubor.write(m_buffer) != m_buffer.size()) {
        m_bChyba = true;
    }
    m_buffer.clear();
    return !m_bChyba;
}

bool CZapisExportu::Zapsano() {
    if (m_bChyba || !m_soubor.isOpen()) {
        m_bChyba = true;
        m_buffer.clear();
        return false;
    }
    // Up to 65,535 bytes nothing is written and the answer is true; from 65,536 on the whole
    // buffer goes out as one block.
    return m_buffer.size() < nVelikostBufferu || Vyprazdni();
}

bool CZapisExportu::Zavri() {
    if (!m_soubor.isOpen()) {
        return false;
    }
    if (m_bChyba || !Vyprazdni()) {
        // After cancelWriting() the commit() does not replace the target; it closes the device and
        // drops the temporary file.
        m_soubor.cancelWriting();
        m_soubor.commit();
        return false;
    }
    return m_soubor.commit();
}
