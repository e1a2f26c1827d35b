/*
 * Rebuilds a database file from a backup split into volumes, each read as a header, data and an
 * end mark. The first volume's header, kept in m_prvni, gives the number of volumes and the total
 * length; the later volumes are checked against it. Failures travel as CSouborovaChyba: in the
 * first volume they end the restore, in a later one they are shown and the volume is asked for
 * again. m_nZbyva counts the bytes still to come and feeds the progress.
 */
#include "backup/CteniZalohy.h"

#include "backup/CestyZalohy.h"
#include "backup/PrubehKopie.h"
#include "backup/Soubor.h"
#include "backup/SouborovaChyba.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"

namespace {

constexpr int nChybaSouboru = 101;
constexpr int nCiziSoubor = 102;

} // namespace

CCteniZalohy::CCteniZalohy(CPrubehKopie* pPrubeh, qint64 nBlok)
    : m_pPrubeh(pPrubeh)
    , m_buffer(size_t(nBlok)) {}

bool CCteniZalohy::Cti(const QString& strZdroj, CSoubor& vystup) {
    try {
        CtiPrvniSvazek(strZdroj, vystup);
        // Written as i + 1 < count because the count is unsigned and 0 - 1 would wrap. With three
        // volumes i is 0 and 1: the names end in 000 and 001, the indexes are 1 and 2.
        for (quint32 i = 0; i + 1 < m_prvni.nPocetSvazku; ++i) {
            if (!CtiDalsiSvazek(JmenoSvazku(strZdroj, int(i)), i + 1, vystup)) {
                vystup.Zavri();
                return false;
            }
        }
        // Only what is on the disk may take the place of the database.
        if (!vystup.Synchronizuj() || !vystup.Zavri()) {
            throw CSouborovaChyba(nChybaSouboru);
        }
    } catch (const CSouborovaChyba& chyba) {
        CZprava(chyba.Zprava()).Zobraz();
        vystup.Zavri();
        return false;
    }
    return true;
}

void CCteniZalohy::CtiPrvniSvazek(const QString& strZdroj, CSoubor& vystup) {
    CSoubor zdroj;
    if (!zdroj.OtevriKeCteni(strZdroj)) {
        throw CSouborovaChyba(99);
    }
    if (!CtiHlavicku(zdroj, m_prvni) || !PlatnaPrvniHlavicka(m_prvni)) {
        throw CSouborovaChyba(nCiziSoubor);
    }
    // Must be set before the first Kopiruj(), which counts it down through all the volumes.
    m_nZbyva = m_prvni.nCelkovaDelka;
    Kopiruj(zdroj, vystup, DatSvazku(m_prvni, 0));
    CtiZnacku(zdroj);
}

bool CCteniZalohy::CtiDalsiSvazek(const QString& strJmeno, quint32 nIndex, CSoubor& vystup) {
    // Indexes start at 0, so the volume with index 1 is asked for as number 2.
    const QString strVyzva = TextZpravy(ETextZpravy::VlozteDalsiDisketu)
                                 .replace(QLatin1String("%d"), QString::number(nIndex + 1));
    for (;;) {
        if (ZRMessageBox(TextZpravy(ETextZpravy::TitulekVyzvy), strVyzva, ZPRAVA_INFORMACE,
                         TLACITKA_OK_VYZVA, nIkonaVyzvy) != IDOK) {
            if (ZRMessageBox({}, TextZpravy(ETextZpravy::OtazkaUkoncitObnovu), ZPRAVA_OTAZKA,
                             TLACITKA_ANO_NE) == IDANO) {
                ZRMessageBox({}, TextZpravy(ETextZpravy::ObnovaPrerusena), ZPRAVA_INFORMACE,
                             TLACITKA_OK);
                return false;
            }
            // Declining to give up leads back to the same prompt; only a confirmed end leaves with
            // false.
            continue;
        }
        if (ZkusDalsiSvazek(strJmeno, nIndex, vystup) == EDalsiSvazek::Precten) {
            return true;
        }
    }
}

// A volume refused after part of its data went into the output is cut off again, so that
// the same volume offered once more is not copied twice.
CCteniZalohy::EDalsiSvazek CCteniZalohy::ZkusDalsiSvazek(const QString& strJmeno, quint32 nIndex,
                                                         CSoubor& vystup) {
    CSoubor svazek;
    if (!svazek.OtevriKeCteni(strJmeno)) {
        CZprava(99).Zobraz();
        return EDalsiSvazek::Znovu;
    }
    // Both values are taken before anything is copied, so that a refused volume can be undone.
    const qint64 nDelkaPred = vystup.Pozice();
    const qint64 nZbyvaPred = m_nZbyva;
    try {
        SHlavickaSvazku hlavicka;
        if (!CtiHlavicku(svazek, hlavicka) || !PatriKZaloze(m_prvni, hlavicka, nIndex)) {
            throw CSouborovaChyba(nCiziSoubor);
        }
        Kopiruj(svazek, vystup, DatSvazku(m_prvni, nIndex));
        // The mark can be checked only after the data are in the output, so a bad one means
        // cutting off a whole volume.
        CtiZnacku(svazek);
    } catch (const CSouborovaChyba& chyba) {
        CZprava(chyba.Zprava()).Zobraz();
        svazek.Zavri();
        // Without a known earlier position, or when the cut fails, the output can't be put right.
        // This throw leaves the handler and reaches Cti(), which ends the restore instead of
        // asking again.
        if (nDelkaPred < 0 || !vystup.Zkrat(nDelkaPred)) {
            throw CSouborovaChyba(nChybaSouboru);
        }
        // Put back together with the output's length; otherwise the next try would count the same
        // bytes twice in the progress.
        m_nZbyva = nZbyvaPred;
        return EDalsiSvazek::Znovu;
    }
    return EDalsiSvazek::Precten;
}

// A volume that ends before its data does is damaged: the read never waits for bytes that
// are not there.
void CCteniZalohy::Kopiruj(CSoubor& zdroj, CSoubor& vystup, qint64 nDat) {
    const qint64 nBlok = qint64(m_buffer.size());
    while (nDat > 0) {
        // The limit keeps the read from running into the end mark. With a block of 4096 and 10000
        // bytes of data, full reads take 4096, 4096 and 1808. A shorter read is fine, since only
        // what came is counted.
        const qint64 nPrecteno = zdroj.Cti(m_buffer.data(), qMin(nBlok, nDat));
        if (nPrecteno < 0) {
            throw CSouborovaChyba(nChybaSouboru);
        }
        if (nPrecteno == 0) {
            throw CSouborovaChyba(nCiziSoubor);
        }
        if (!vystup.Zapis(m_buffer.data(), nPrecteno)) {
            throw CSouborovaChyba(nChybaSouboru);
        }
        nDat -= nPrecteno;
        m_nZbyva -= nPrecteno;
        if (m_pPrubeh != nullptr) {
            // With 1000 bytes in all and 250 left, the progress is worked out from 750 of 1000,
            // across the volumes and not for each one.
            m_pPrubeh->Pokrok(
                Procento(qint64(m_prvni.nCelkovaDelka) - m_nZbyva, m_prvni.nCelkovaDelka));
        }
    }
}

// A read error throws, while a file too short for a header gives false, which both callers turn
// into nCiziSoubor.
bool CCteniZalohy::CtiHlavicku(CSoubor& zdroj, SHlavickaSvazku& hlavicka) {
    std::array<char, nDelkaHlavicky> data{};
    const qint64 nPrecteno = zdroj.Cti(data.data(), qint64(data.size()));
    if (nPrecteno < 0) {
        throw CSouborovaChyba(nChybaSouboru);
    }
    if (nPrecteno < qint64(data.size())) {
        return false;
    }
    hlavicka = DekodujHlavicku(data);
    return true;
}

void CCteniZalohy::CtiZnacku(CSoubor& zdroj) {
    std::array<char, nDelkaZnacky> data{};
    const qint64 nPrecteno = zdroj.Cti(data.data(), qint64(data.size()));
    if (nPrecteno < 0) {
        throw CSouborovaChyba(nChybaSouboru);
    }
    // The length is tested first, so a mark cut short is refused without being decoded.
    if (nPrecteno < qint64(data.size()) || DekodujZnacku(data) != nKoncovaZnacka) {
        throw CSouborovaChyba(nCiziSoubor);
    }
}
