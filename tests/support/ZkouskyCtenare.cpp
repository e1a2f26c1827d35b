#include "support/ZkouskyCtenare.h"

#include "jet/ZdrojVProcesu.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

namespace {

constexpr qsizetype nStrankaJet4 = 4096;

QByteArray Obsah(const QString& strSoubor) {
    QFile soubor(strSoubor);
    return soubor.open(QIODevice::ReadOnly) ? soubor.readAll() : QByteArray();
}

void Zapis32(QByteArray& data, qsizetype nPoloha, quint32 nHodnota) {
    qToLittleEndian(nHodnota, data.data() + nPoloha);
}

quint32 Cti32(const QByteArray& data, qsizetype nPoloha) {
    return qFromLittleEndian<quint32>(data.constData() + nPoloha);
}

// Where row nRadek of a Jet 4 data page begins: the page's row table holds its offset.
qsizetype RadekStranky(const QByteArray& data, qsizetype nStranka, int nRadek) {
    const qsizetype nZacatek = nStranka * nStrankaJet4;
    return nZacatek +
           (qFromLittleEndian<quint16>(data.constData() + nZacatek + 14 + 2 * nRadek) & 0x1fff);
}

} // namespace

QByteArray SouborSelhaniCtenare(const char* szZpusob) {
    return QByteArray("\x00\x01\x00\x00Standard Jet DB", 19) + szZpusob + '\n';
}

CCtenarNaZkousku::CCtenarNaZkousku()
    : m_predchozi(qgetenv(szPromennaCtenareJet)) {
    qputenv(szPromennaCtenareJet, CTENAR_NA_ZKOUSKU);
}

CCtenarNaZkousku::~CCtenarNaZkousku() {
    qputenv(szPromennaCtenareJet, m_predchozi);
}

QList<SPoskozenyJet> PoskozeneJet(const QString& strVzorky) {
    const QByteArray nwind = Obsah(QDir(strVzorky).filePath(QStringLiteral("nwind.mdb")));
    const QByteArray knihovna =
        Obsah(QDir(strVzorky).filePath(QStringLiteral("knihovna-jet4.mdb")));
    if (nwind.isEmpty() || knihovna.isEmpty()) {
        return {};
    }
    QList<SPoskozenyJet> soubory;

    // In the catalogue's definition (page 2 of a Jet 3 file): libmdb follows the byte to an
    // address outside the usage map and dies with SIGSEGV.
    soubory.append({QStringLiteral("bajt v katalogu"), nwind});
    soubory.last().data[0x1023] = char(0x80);

    // The catalogue's definition says it has 65 535 columns and goes on on its own page.
    soubory.append({QStringLiteral("katalog kolem vlastní stránky"), knihovna});
    Zapis32(soubory.last().data, 2 * nStrankaJet4 + 4, 2);
    qToLittleEndian(quint16(0xffff), soubory.last().data.data() + 2 * nStrankaJet4 + 45);

    // Pages 30 to 36 hold the parts of one long annotation, each part's first four bytes
    // naming the page and row of the next; the second part now names the first again.
    soubory.append({QStringLiteral("části textu v kruhu"), knihovna});
    const qsizetype nOdkaz = RadekStranky(knihovna, 31, 0);
    if (Cti32(knihovna, nOdkaz) != 32u << 8) {
        qFatal("The sample's long texts are no longer where the test expects them");
    }
    Zapis32(soubory.last().data, nOdkaz, 30u << 8);

    // A page of long texts (annotations of the first books) as a failed sector leaves it.
    soubory.append({QStringLiteral("vynulovaná stránka textů"), knihovna});
    soubory.last().data.replace(29 * nStrankaJet4, nStrankaJet4, QByteArray(nStrankaJet4, '\0'));

    soubory.append({QStringLiteral("polovina souboru"), knihovna.left(knihovna.size() / 2)});
    // The last page holds the row of IDS: the table is there, its row is not.
    soubory.append(
        {QStringLiteral("bez poslední stránky"), knihovna.left(knihovna.size() - nStrankaJet4)});
    return soubory;
}
