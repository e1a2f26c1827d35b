/*
 * Reads a Jet file through a child process: a request frame goes out, an answer frame comes back,
 * and its kind and length are checked before its value is used. The constructor starts the child
 * and takes its Uvod answer before any request can be sent. All calls share one SStav, whose
 * bCteniOtevreno flag blocks new requests while rows are still arriving, since rows and answers
 * come through the same stream. A CCteni refers to that state, so it must be destroyed before its
 * source. An answer that cannot be decoded ends the child.
 */
#include "jet/ZdrojVProcesu.h"

#include "jet/ChybaJet.h"
#include "jet/ProtokolCtenare.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr const char* szCtenar = "tesmar-jet";

// libmdb reads a file of a few MB in a fraction of a second; the limit leaves a slow disk and
// a slow machine many times that, and a reader caught in a loop still ends within seconds.
constexpr qint64 nZakladCasuMs = 5000;
constexpr qint64 nCasuNaMiBMs = 1000;
// The reader holds a page or two and one row at a time; its libraries take the most.
constexpr qint64 nPametCtenare = qint64(1) << 30;
constexpr qsizetype nChybovyVystup = 16 * 1024;

// One answer of the reader, taken apart.
class COdpoved {
public:
    explicit COdpoved(const QByteArray& ramec)
        : m_pProud(std::make_unique<QDataStream>(ramec)) {
        // The version and the float precision must be set before the first value is taken, as
        // RamecCtenare set them when writing.
        NastavProud(*m_pProud);
        quint8 nDruh = 0;
        *m_pProud >> nDruh;
        // An unknown number is kept as it is and is refused later, because it equals no expected
        // kind. An empty frame gives 0, which is no kind either, as they start at 1.
        m_eDruh = EZpravaCtenare(nDruh);
    }

    EZpravaCtenare Druh() const { return m_eDruh; }

    template <typename T>
    T Hodnota() {
        // A frame that is too short raises nothing here; only the stream's status shows it, so
        // Cela() has to be asked after the last value.
        T hodnota{};
        *m_pProud >> hodnota;
        return hodnota;
    }

    // Every value taken, nothing left over.
    bool Cela() const { return m_pProud->status() == QDataStream::Ok && m_pProud->atEnd(); }

private:
    // Held by pointer because a QDataStream can be neither copied nor moved, while Odpoved returns
    // the whole answer by value.
    std::unique_ptr<QDataStream> m_pProud;
    EZpravaCtenare m_eDruh;
};

} // namespace

struct CZdrojVProcesu::SStav {
    QString strSoubor;
    std::unique_ptr<CProcesCtenare> pProces;
    bool bJet4 = false;
    bool bCteniOtevreno = false;

    [[noreturn]] void Nectelny(const QString& strDuvod) const {
        throw CChybaJet(QStringLiteral("Soubor %1 nelze přečíst: %2.").arg(strSoubor, strDuvod));
    }

    // The next answer; the reader's own refusal (Chyba) is thrown as it came.
    COdpoved Odpoved(EZpravaCtenare eOcekavana) const {
        QByteArray ramec;
        try {
            ramec = pProces->Prijmi();
        } catch (const CChybaJet& chyba) {
            Nectelny(chyba.Popis());
        }
        COdpoved odpoved(ramec);
        // A refusal may stand in for any answer, so it is looked for before the expected kind is
        // compared.
        if (odpoved.Druh() == EZpravaCtenare::Chyba) {
            const QString strChyba = odpoved.Hodnota<QString>();
            if (!odpoved.Cela()) {
                Nesrozumitelna();
            }
            throw CChybaJet(strChyba);
        }
        if (odpoved.Druh() != eOcekavana) {
            Nesrozumitelna();
        }
        return odpoved;
    }

    [[noreturn]] void Nesrozumitelna() const {
        // After a frame that makes no sense, later frames could no longer be matched to requests,
        // so the child is ended before the throw.
        pProces->Ukonci();
        Nectelny(QStringLiteral("čtení poslalo nesrozumitelnou odpověď"));
    }

    void Posli(const QByteArray& ramec) const {
        // Checked before anything is sent: otherwise the next row of the open table would be taken
        // for the answer to this request.
        if (bCteniOtevreno) {
            throw CChybaJet(QStringLiteral("Soubor %1 se již čte.").arg(strSoubor));
        }
        try {
            pProces->Posli(ramec);
        } catch (const CChybaJet& chyba) {
            Nectelny(chyba.Popis());
        }
    }

    // For answers that carry a single value: bytes left over after it are as wrong as missing
    // ones.
    template <typename T>
    T Cela(COdpoved& odpoved) const {
        T hodnota = odpoved.Hodnota<T>();
        if (!odpoved.Cela()) {
            Nesrozumitelna();
        }
        return hodnota;
    }
};

class CZdrojVProcesu::CCteni : public CCteniTabulky {
public:
    CCteni(SStav& stav, qint64 nRadku, qsizetype nSloupcu)
        : m_stav(stav)
        , m_nRadku(nRadku)
        , m_nSloupcu(nSloupcu) {
        // From here until Konec, a refusal, a failure or the destructor, Posli refuses every other
        // request.
        m_stav.bCteniOtevreno = true;
    }

    ~CCteni() override {
        if (m_stav.bCteniOtevreno) {
            // The reader is still sending this table: only its end makes it listen again.
            m_stav.pProces->Ukonci();
            m_stav.bCteniOtevreno = false;
        }
    }

    qint64 PocetRadku() const override { return m_nRadku; }

    bool Dalsi(QVariantList& radek) override {
        // Once the flag is off no frame is due, so a further call returns false instead of waiting
        // for one.
        if (!m_stav.bCteniOtevreno) {
            return false;
        }
        QByteArray ramec;
        try {
            ramec = m_stav.pProces->Prijmi();
        } catch (const CChybaJet& chyba) {
            // Cleared before the throw so that the destructor does not end the child a second
            // time.
            m_stav.bCteniOtevreno = false;
            m_stav.Nectelny(chyba.Popis());
        }
        COdpoved odpoved(ramec);
        switch (odpoved.Druh()) {
        case EZpravaCtenare::Radek:
            radek = odpoved.Hodnota<QVariantList>();
            // The count is compared with the number of columns asked for, so a caller may index
            // the row by its own column list. After a mismatch radek already holds the wrong row.
            if (!odpoved.Cela() || radek.size() != m_nSloupcu) {
                break;
            }
            return true;
        case EZpravaCtenare::Konec:
            if (!odpoved.Cela()) {
                break;
            }
            m_stav.bCteniOtevreno = false;
            return false;
        case EZpravaCtenare::Chyba: {
            const QString strChyba = odpoved.Hodnota<QString>();
            if (!odpoved.Cela()) {
                break;
            }
            // A refusal ends the rows but not the child, which then waits for a request, so the
            // flag is released without Ukonci.
            m_stav.bCteniOtevreno = false;
            throw CChybaJet(strChyba);
        }
        default:
            break;
        }
        // Reached by each break above: an unexpected kind, a damaged frame or a row of the wrong
        // width.
        m_stav.bCteniOtevreno = false;
        m_stav.Nesrozumitelna();
    }

private:
    SStav& m_stav;
    qint64 m_nRadku;
    qsizetype m_nSloupcu;
};

CZdrojVProcesu::CZdrojVProcesu(const QString& strSoubor)
    : m_pStav(std::make_unique<SStav>()) {
    m_pStav->strSoubor = strSoubor;
    const QString strCtenar = Ctenar();
    if (!QFileInfo(strCtenar).isExecutable()) {
        throw CChybaCtenare(
            QStringLiteral("Program %1 pro čtení databází Jet chybí.").arg(strCtenar));
    }
    // The absolute path does not depend on the child's working directory. A missing file has size
    // 0 here and gets the base time.
    m_pStav->pProces = std::make_unique<CProcesCtenare>(
        strCtenar, QStringList{QFileInfo(strSoubor).absoluteFilePath()},
        Meze(QFileInfo(strSoubor).size()));
    // Uvod comes unasked; left unread, it would be taken for the answer to the first request.
    COdpoved uvod = m_pStav->Odpoved(EZpravaCtenare::Uvod);
    m_pStav->bJet4 = m_pStav->Cela<bool>(uvod);
}

// Defined here because the unique_ptr can delete SStav only where that type is complete.
CZdrojVProcesu::~CZdrojVProcesu() = default;

bool CZdrojVProcesu::JeJet4() const {
    return m_pStav->bJet4;
}

QStringList CZdrojVProcesu::Tabulky() const {
    m_pStav->Posli(RamecCtenare(EZpravaCtenare::Tabulky));
    COdpoved odpoved = m_pStav->Odpoved(EZpravaCtenare::Tabulky);
    return m_pStav->Cela<QStringList>(odpoved);
}

QList<SSloupecZdroje> CZdrojVProcesu::Sloupce(const QString& strTabulka) const {
    m_pStav->Posli(RamecCtenare(EZpravaCtenare::Sloupce, strTabulka));
    COdpoved odpoved = m_pStav->Odpoved(EZpravaCtenare::Sloupce);
    return m_pStav->Cela<QList<SSloupecZdroje>>(odpoved);
}

std::unique_ptr<CCteniTabulky> CZdrojVProcesu::Cti(const QString& strTabulka,
                                                   const QStringList& sloupce) const {
    m_pStav->Posli(RamecCtenare(EZpravaCtenare::Cti, strTabulka, sloupce));
    COdpoved odpoved = m_pStav->Odpoved(EZpravaCtenare::Radky);
    // Only the announced count is read now; the rows stay in the stream for Dalsi. A refusal
    // throws before CCteni exists, so the flag stays off.
    const auto nRadku = m_pStav->Cela<qint64>(odpoved);
    return std::make_unique<CCteni>(*m_pStav, nRadku, sloupce.size());
}

QString CZdrojVProcesu::Ctenar() {
    const QString strPromenna = qEnvironmentVariable(szPromennaCtenareJet);
    // A variable set to an empty text counts as not set.
    if (!strPromenna.isEmpty()) {
        return strPromenna;
    }
    const QString strSlozka =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QDir::currentPath();
    return QDir(strSlozka).filePath(QString::fromLatin1(szCtenar));
}

SMezeCtenare CZdrojVProcesu::Meze(qint64 nVelikost) {
    // Rounds up to whole MiB: 2,500,000 bytes give 3, so the limit is 5000 + 3 * 1000 = 8000 ms. A
    // negative size counts as 0 and leaves 5000 ms.
    const qint64 nMiB = (qMax<qint64>(nVelikost, 0) + (1 << 20) - 1) >> 20;
    return {nPametCtenare, nZakladCasuMs + nMiB * nCasuNaMiBMs, nChybovyVystup};
}
