/*
 * Copies the database file into volumes made of a header, a stretch of data and an end mark, as
 * one file on the disk or as a series on diskettes. PripravSoubor or PripravDiskety has to succeed
 * first; m_strCil, empty for a series, later tells which of them ran. Zapis then takes the length
 * and the clock once, so that the headers of one set agree, and hands over to ZapisSoubor or
 * ZapisDiskety. The steps below it report a failure by throwing CSouborovaChyba, which Zapis turns
 * into a message and a false result.
 */
#include "backup/ZapisZalohy.h"

#include "backup/CestyZalohy.h"
#include "backup/HlavickaSvazku.h"
#include "backup/PrubehKopie.h"
#include "backup/SouborovaChyba.h"
#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

// Thrown for the reading side too: a database that cannot be read, is too long or does not close
// properly.
constexpr int nChybaZapisu = 101;
constexpr int nChybaZavreni = 100;

QString SCislem(ETextZpravy eText, qint64 nCislo) {
    return TextZpravy(eText).replace(QLatin1String("%d"), QString::number(nCislo));
}

} // namespace

CZapisZalohy::CZapisZalohy(CPrubehKopie* pPrubeh, qint64 nBlok)
    : m_pPrubeh(pPrubeh)
    , m_buffer(size_t(nBlok)) {}

// Covers a file backup that was prepared but never written: its unfinished file goes. The volume
// of a series stays on its medium.
CZapisZalohy::~CZapisZalohy() {
    if (m_cil.JeOtevren() && !m_strCil.isEmpty()) {
        m_cil.Zavri();
        QFile::remove(m_cil.Cesta());
    }
}

// The temporary file lies in the target's own folder because a rename works only within one file
// system. A target named zaloha.dat gives the prefix ".zaloha.dat.".
bool CZapisZalohy::PripravSoubor(const QString& strCil) {
    const QFileInfo cil(strCil);
    // A name of a folder cannot take the new file's place at the end.
    if (cil.isDir() || !m_cil.VytvorDocasny(cil.absoluteDir().absoluteFilePath(
                           QStringLiteral(".%1.").arg(cil.fileName())))) {
        CZprava(99).Zobraz();
        return false;
    }
    m_strCil = cil.absoluteFilePath();
    return true;
}

bool CZapisZalohy::PripravDiskety(const QString& strPrvni) {
    if (!m_cil.Vytvor(strPrvni)) {
        CZprava(99).Zobraz();
        return false;
    }
    // The empty name is what makes Zapis choose the series and keeps ZavriPoChybe from removing a
    // volume.
    m_strCil.clear();
    m_strPrvni = strPrvni;
    return true;
}

bool CZapisZalohy::Zapis(const QString& strDatabaze) {
    CSoubor databaze;
    if (!databaze.OtevriKeCteni(strDatabaze)) {
        CZprava(2).Zobraz();
        ZavriPoChybe();
        return false;
    }
    try {
        const qint64 nDelka = databaze.Delka();
        // The check has to come before the cast below, since the header keeps the length in 32
        // bits and a longer one would be cut without notice.
        if (nDelka < 0 || nDelka > nNejdelsiDatabaze) {
            throw CSouborovaChyba(nChybaZapisu);
        }
        const QDateTime ted = CHodiny::Ted();
        m_nDelka = quint32(nDelka);
        m_nDatum = quint32(DatumNaCislo(ted.date()));
        m_nRazitko = RazitkoSady(ted);
        m_nHotovo = 0;
        if (m_strCil.isEmpty()) {
            ZapisDiskety(databaze, nDelka);
        } else {
            ZapisSoubor(databaze, nDelka);
        }
    } catch (const CSouborovaChyba& chyba) {
        CZprava(chyba.Zprava()).Zobraz();
        // The cause is shown first; a target that then does not close either brings a second
        // message.
        if (!ZavriPoChybe()) {
            CZprava(nChybaZavreni).Zobraz();
        }
        return false;
    }
    return true;
}

void CZapisZalohy::ZapisSoubor(CSoubor& databaze, qint64 nDelka) {
    m_nPocet = 1;
    ZapisHlavicku(0);
    Kopiruj(databaze, nDelka);
    ZapisZnacku();
    if (!databaze.Zavri()) {
        throw CSouborovaChyba(nChybaZapisu);
    }
    // The last volume ends with two marks, and the second is written only after the database has
    // closed without an error.
    ZapisZnacku();
    // Syncing and closing come before the rename, otherwise the final name could lead to data that
    // a power cut has lost.
    UkonciCil();
    const QString strNovy = m_cil.Cesta();
    if (::rename(QFile::encodeName(strNovy).constData(), QFile::encodeName(m_strCil).constData()) !=
            0 ||
        !SynchronizujSlozku(QFileInfo(m_strCil).absolutePath())) {
        QFile::remove(strNovy);
        throw CSouborovaChyba(nChybaZavreni);
    }
}

void CZapisZalohy::ZapisDiskety(CSoubor& databaze, qint64 nDelka) {
    m_nPocet = PocetSvazku(nDelka);
    ZRMessageBox({}, SCislem(ETextZpravy::PocetDisket, m_nPocet), ZPRAVA_INFORMACE, TLACITKA_OK);
    // Only the total length and the number of volumes are filled in: this header just serves to
    // ask DatSvazku for the share of each volume.
    SHlavickaSvazku prvni;
    prvni.nCelkovaDelka = m_nDelka;
    prvni.nPocetSvazku = m_nPocet;
    ZapisHlavicku(0);
    Kopiruj(databaze, DatSvazku(prvni, 0));
    ZapisZnacku();
    // Three counts run side by side: the operator's from 1, the header's from 0, and that of
    // JmenoSvazku from 0 at the second volume. Diskette 2 thus has header index 1 and name number
    // 0.
    for (quint32 nDisketa = 2; nDisketa <= m_nPocet; ++nDisketa) {
        // The medium may be taken out at the prompt: all of this volume is on it by then.
        UkonciCil();
        ZRMessageBox(TextZpravy(ETextZpravy::TitulekVyzvy),
                     SCislem(ETextZpravy::VlozteDalsiPrazdnouDisketu, nDisketa), ZPRAVA_INFORMACE,
                     TLACITKA_OK, nIkonaVyzvy);
        if (!m_cil.Vytvor(JmenoSvazku(m_strPrvni, int(nDisketa) - 2))) {
            throw CSouborovaChyba(99);
        }
        ZapisHlavicku(nDisketa - 1);
        Kopiruj(databaze, DatSvazku(prvni, nDisketa - 1));
        ZapisZnacku();
    }
    if (!databaze.Zavri()) {
        throw CSouborovaChyba(nChybaZapisu);
    }
    ZapisZnacku();
    UkonciCil();
}

// Takes its values from the members, so m_nPocet must be set before the first header is written.
void CZapisZalohy::ZapisHlavicku(quint32 nIndex) {
    SHlavickaSvazku hlavicka;
    hlavicka.nCelkovaDelka = m_nDelka;
    hlavicka.nPocetSvazku = m_nPocet;
    hlavicka.nIndexSvazku = nIndex;
    hlavicka.nDatum = m_nDatum;
    hlavicka.nRazitko = m_nRazitko;
    const auto data = ZakodujHlavicku(hlavicka);
    if (!m_cil.Zapis(data.data(), qint64(data.size()))) {
        throw CSouborovaChyba(nChybaZapisu);
    }
}

void CZapisZalohy::ZapisZnacku() {
    const auto data = ZakodujZnacku(nKoncovaZnacka);
    if (!m_cil.Zapis(data.data(), qint64(data.size()))) {
        throw CSouborovaChyba(nChybaZapisu);
    }
}

// A read that brings nothing before the database's length is reached is an error: the file
// has shrunk under the copy, and waiting for more would never end.
void CZapisZalohy::Kopiruj(CSoubor& databaze, qint64 nDat) {
    const qint64 nBlok = qint64(m_buffer.size());
    while (nDat > 0) {
        // With a block of 1,048,576 bytes and nDat of 1,500,000 the first read asks for 1,048,576
        // and the second for 451,424, so nothing of the next volume's share is taken.
        const qint64 nPrecteno = databaze.Cti(m_buffer.data(), qMin(nBlok, nDat));
        if (nPrecteno <= 0 || !m_cil.Zapis(m_buffer.data(), nPrecteno)) {
            throw CSouborovaChyba(nChybaZapisu);
        }
        nDat -= nPrecteno;
        // Counted across the volumes, so the progress does not start again with each diskette. An
        // empty database never enters the loop, and Procento is not asked about a total of zero.
        m_nHotovo += nPrecteno;
        if (m_pPrubeh != nullptr) {
            m_pPrubeh->Pokrok(Procento(m_nHotovo, m_nDelka));
        }
    }
}

void CZapisZalohy::UkonciCil() {
    if (!m_cil.Synchronizuj()) {
        throw CSouborovaChyba(nChybaZapisu);
    }
    if (!m_cil.Zavri()) {
        throw CSouborovaChyba(nChybaZavreni);
    }
}

// False when the target would not close. A file backup's new file goes, the previous backup
// stays.
bool CZapisZalohy::ZavriPoChybe() {
    // The result is kept until the file has been removed, so a failed close does not prevent the
    // removal.
    const bool bZavreno = m_cil.Zavri();
    if (!m_strCil.isEmpty()) {
        QFile::remove(m_cil.Cesta());
    }
    return bZavreno;
}
