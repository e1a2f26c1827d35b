#include "jet/JetDatabaze.h"

#include "jet/ChybaJet.h"
#include "jet/HlavickaJet.h"

#include <QFile>
#include <QSet>
#include <cstring>
#include <mdbtools.h>
#include <vector>

namespace {

// A row's offset in the page's row table carries two flags above the offset.
constexpr int nMaskaPosunu = 0x1fff;

// A Memo field in the row is a 12-byte reference: the length of the value with two flags in
// its top byte, and the page and row where the value (or its first part) lives.
constexpr quint32 nDelkaOdkazu = MDB_MEMO_OVERHEAD;
constexpr quint32 nVeRadku = 0x80000000;
constexpr quint32 nNaJedneStrance = 0x40000000;
constexpr quint32 nMaskaDelky = 0x00ffffff;

// Texts of Jet 4 may be stored "compressed": after these two bytes, runs of one byte per
// character (the low byte of a character below U+0100) and runs of two, a 0 byte between
// runs.
constexpr unsigned char nKomprese0 = 0xff;
constexpr unsigned char nKomprese1 = 0xfe;

QString TextMdb(const char* szText) {
    return QString::fromUtf8(szText);
}

std::optional<ETypSloupce> Typ(int nTyp) {
    switch (nTyp) {
    case MDB_LONGINT:
        return ETypSloupce::Long;
    case MDB_TEXT:
    case MDB_MEMO:
        return ETypSloupce::Text;
    case MDB_BOOL:
        return ETypSloupce::Bool;
    case MDB_FLOAT:
        return ETypSloupce::Single;
    default:
        return std::nullopt;
    }
}

// The names the Jet engine's own tools give the types.
QString NazevTypu(int nTyp) {
    switch (nTyp) {
    case MDB_BOOL:
        return QStringLiteral("Boolean");
    case MDB_BYTE:
        return QStringLiteral("Byte");
    case MDB_INT:
        return QStringLiteral("Integer");
    case MDB_LONGINT:
        return QStringLiteral("Long Integer");
    case MDB_MONEY:
        return QStringLiteral("Currency");
    case MDB_FLOAT:
        return QStringLiteral("Single");
    case MDB_DOUBLE:
        return QStringLiteral("Double");
    case MDB_DATETIME:
        return QStringLiteral("DateTime");
    case MDB_BINARY:
        return QStringLiteral("Binary");
    case MDB_TEXT:
        return QStringLiteral("Text");
    case MDB_OLE:
        return QStringLiteral("OLE");
    case MDB_MEMO:
        return QStringLiteral("Memo");
    case MDB_REPID:
        return QStringLiteral("Replication ID");
    case MDB_NUMERIC:
        return QStringLiteral("Numeric");
    case MDB_COMPLEX:
        return QStringLiteral("Complex");
    default:
        return QStringLiteral("typ %1").arg(nTyp);
    }
}

MdbColumn* Sloupec(MdbTableDef* pTabulka, unsigned int i) {
    return static_cast<MdbColumn*>(g_ptr_array_index(pTabulka->columns, i));
}

struct SUvolneniTabulky {
    void operator()(MdbTableDef* pTabulka) const { mdb_free_tabledef(pTabulka); }
};
using PTabulka = std::unique_ptr<MdbTableDef, SUvolneniTabulky>;

// Replaces the library's conversions, which the catalogue's names go through: the target is
// always UTF-8, a Jet 3 file is always Windows-1250 (neither MDBICONV nor MDB_JET3_CHARSET of
// the environment changes a text), and Jet 4 is UTF-16, so that a surrogate pair stays one
// character (UCS-2 would refuse it).
bool NastavKodovani(MdbHandle* pMdb) {
    mdb_iconv_close(pMdb);
    const char* szZdroj = IS_JET3(pMdb) ? "WINDOWS-1250" : "UTF-16LE";
    pMdb->iconv_in = iconv_open("UTF-8", szZdroj);
    pMdb->iconv_out = iconv_open(szZdroj, "UTF-8");
    return pMdb->iconv_in != reinterpret_cast<iconv_t>(-1) &&
           pMdb->iconv_out != reinterpret_cast<iconv_t>(-1);
}

quint32 Cislo32(const unsigned char* pData) {
    return quint32(pData[0]) | quint32(pData[1]) << 8 | quint32(pData[2]) << 16 |
           quint32(pData[3]) << 24;
}

// Why a value cannot be taken; the reader names the row and the column around it.
struct SPoskozeni {
    QString strDuvod;
};

// A Jet 4 text, compressed or not, as UTF-16 code units.
QString TextJet4(const unsigned char* pData, qsizetype nDelka) {
    if (nDelka >= 2 && pData[0] == nKomprese0 && pData[1] == nKomprese1) {
        QString strText;
        strText.reserve(nDelka);
        bool bJedenBajt = true;
        for (qsizetype i = 2; i < nDelka;) {
            if (pData[i] == 0) {
                bJedenBajt = !bJedenBajt;
                ++i;
            } else if (bJedenBajt) {
                strText.append(QChar(pData[i]));
                ++i;
            } else if (i + 1 < nDelka) {
                strText.append(QChar(char16_t(pData[i] | pData[i + 1] << 8)));
                i += 2;
            } else {
                throw SPoskozeni{QStringLiteral("text končí uprostřed znaku")};
            }
        }
        return strText;
    }
    if (nDelka % 2 != 0) {
        throw SPoskozeni{QStringLiteral("text má lichý počet bajtů")};
    }
    QString strText(nDelka / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < strText.size(); ++i) {
        strText[i] = QChar(char16_t(pData[2 * i] | pData[2 * i + 1] << 8));
    }
    return strText;
}

class CCteniJet : public CCteniTabulky {
public:
    CCteniJet(MdbHandle* pMdb, PTabulka pTabulka, QList<unsigned int> sloupce)
        : m_pMdb(pMdb)
        , m_pTabulka(std::move(pTabulka))
        , m_sloupce(std::move(sloupce))
        , m_pole(m_pTabulka->num_cols) {
        mdb_rewind_table(m_pTabulka.get());
    }

    qint64 PocetRadku() const override { return m_pTabulka->num_rows; }

    bool Dalsi(QVariantList& radek) override {
        if (!mdb_fetch_row(m_pTabulka.get())) {
            return false;
        }
        ++m_nPrecteno;
        RozlozRadek();
        radek.resize(m_sloupce.size());
        for (qsizetype i = 0; i < m_sloupce.size(); ++i) {
            try {
                radek[i] = Hodnota(m_sloupce.at(i));
            } catch (const SPoskozeni& poskozeni) {
                throw CChybaJet(QStringLiteral("Tabulka %1, %2: hodnotu sloupce %3 nelze přečíst "
                                               "celou (%4).")
                                    .arg(TextMdb(m_pTabulka->name), Radek(radek, i),
                                         JmenoSloupce(i), poskozeni.strDuvod));
            }
        }
        return true;
    }

private:
    QString JmenoSloupce(qsizetype i) const {
        return TextMdb(Sloupec(m_pTabulka.get(), m_sloupce.at(i))->name);
    }

    // The row by its place in the table and, once read, by its first column: the identifier
    // in each table of the program.
    QString Radek(const QVariantList& radek, qsizetype nPrectenych) const {
        const QString strPoradi = QStringLiteral("řádek %1").arg(m_nPrecteno);
        if (nPrectenych == 0 || !radek.at(0).isValid()) {
            return strPoradi;
        }
        return strPoradi + QStringLiteral(" (%1 %2)").arg(JmenoSloupce(0), radek.at(0).toString());
    }

    // The library has just read the row, from the last row it looked at on the page now in its
    // buffer, but keeps from it only where each value lies: whether a text is NULL or empty it
    // does not tell. So the row is taken apart once more, with its null mask.
    void RozlozRadek() {
        int nZacatek = 0;
        size_t nDelka = 0;
        if (m_pTabulka->cur_row == 0 ||
            mdb_find_row(m_pMdb, int(m_pTabulka->cur_row) - 1, &nZacatek, &nDelka) != 0) {
            throw CChybaJet(QStringLiteral("Tabulka %1, řádek %2: řádek nelze znovu najít.")
                                .arg(TextMdb(m_pTabulka->name))
                                .arg(m_nPrecteno));
        }
        mdb_crack_row(m_pTabulka.get(), nZacatek & nMaskaPosunu, nDelka, m_pole.data());
    }

    // The values are taken from the row's bytes rather than from the library's text form,
    // which would round a Single to a few digits and cut a text at its buffer.
    QVariant Hodnota(unsigned int nSloupec) const {
        const MdbColumn& sloupec = *Sloupec(m_pTabulka.get(), nSloupec);
        const MdbField& pole = m_pole.at(nSloupec);
        if (sloupec.col_type == MDB_BOOL) {
            // A Bool is its bit in the row's null mask.
            return QVariant(pole.is_null == 0);
        }
        if (pole.is_null != 0) {
            return {};
        }
        const unsigned char* pData = Bajty(pole.start, pole.siz);
        switch (sloupec.col_type) {
        case MDB_LONGINT:
            if (pole.siz != 4) {
                throw SPoskozeni{QStringLiteral("číslo má %1 bajtů").arg(pole.siz)};
            }
            return QVariant(static_cast<qint32>(Cislo32(pData)));
        case MDB_FLOAT: {
            if (pole.siz != 4) {
                throw SPoskozeni{QStringLiteral("číslo má %1 bajtů").arg(pole.siz)};
            }
            float fHodnota = 0;
            const quint32 nBity = Cislo32(pData);
            std::memcpy(&fHodnota, &nBity, sizeof fHodnota);
            return QVariant(fHodnota);
        }
        case MDB_MEMO:
            return QVariant(Text(Memo(pData, pole.siz)));
        default:
            return QVariant(Text(QByteArray(reinterpret_cast<const char*>(pData), pole.siz)));
        }
    }

    // nDelka bytes of the page in the library's buffer, from nZacatek.
    const unsigned char* Bajty(int nZacatek, int nDelka) const {
        if (nZacatek < 0 || nDelka < 0 || nZacatek + nDelka > m_pMdb->fmt->pg_size) {
            throw SPoskozeni{QStringLiteral("hodnota leží mimo stránku")};
        }
        return m_pMdb->pg_buf + nZacatek;
    }

    QString Text(const QByteArray& data) const {
        const auto* pData = reinterpret_cast<const unsigned char*>(data.constData());
        if (!IS_JET3(m_pMdb)) {
            return TextJet4(pData, data.size());
        }
        // Windows-1250 gives at most three bytes of UTF-8 per byte.
        std::vector<char> text(size_t(data.size()) * 3 + 1);
        const int nDelka = mdb_unicode2ascii(m_pMdb, data.constData(), size_t(data.size()),
                                             text.data(), text.size());
        return QString::fromUtf8(text.data(), nDelka);
    }

    // The whole stored value of a Memo, from the row itself or from the long-value pages its
    // reference leads to. Anything but exactly the stored length is a damage: the library
    // gives an empty or short text where it cannot follow a page.
    QByteArray Memo(const unsigned char* pOdkaz, int nDelkaPole) const {
        if (nDelkaPole < int(nDelkaOdkazu)) {
            throw SPoskozeni{
                QStringLiteral("odkaz na text je kratší než %1 bajtů").arg(nDelkaOdkazu)};
        }
        const quint32 nZahlavi = Cislo32(pOdkaz);
        const qsizetype nDelka = qsizetype(nZahlavi & nMaskaDelky);
        if ((nZahlavi & nVeRadku) != 0) {
            if (nDelkaPole - int(nDelkaOdkazu) != nDelka) {
                throw SPoskozeni{QStringLiteral("text v řádku má %1 bajtů místo %2")
                                     .arg(nDelkaPole - int(nDelkaOdkazu))
                                     .arg(nDelka)};
            }
            return QByteArray(reinterpret_cast<const char*>(pOdkaz + nDelkaOdkazu), nDelka);
        }
        if ((nZahlavi & ~(nVeRadku | nNaJedneStrance | nMaskaDelky)) != 0) {
            throw SPoskozeni{QStringLiteral("neznámý druh odkazu na text")};
        }
        const bool bJednaStranka = (nZahlavi & nNaJedneStrance) != 0;
        QByteArray data;
        data.reserve(nDelka);
        QSet<quint32> navstivene;
        quint32 nStrankaRadek = Cislo32(pOdkaz + 4);
        while (nStrankaRadek != 0) {
            if (navstivene.contains(nStrankaRadek)) {
                throw SPoskozeni{QStringLiteral("části textu tvoří kruh")};
            }
            navstivene.insert(nStrankaRadek);
            void* pStranka = nullptr;
            int nZacatek = 0;
            size_t nDelkaRadku = 0;
            if (mdb_find_pg_row(m_pMdb, int(nStrankaRadek), &pStranka, &nZacatek, &nDelkaRadku) !=
                0) {
                throw SPoskozeni{
                    QStringLiteral("stránku %1 textu nelze přečíst").arg(nStrankaRadek >> 8)};
            }
            const auto* pBajty = static_cast<const unsigned char*>(pStranka);
            // A long-value page is a data page that names itself LVAL where a data page names
            // its table: a zeroed or foreign page is no part of the text.
            if (pBajty[0] != MDB_PAGE_DATA || std::memcmp(pBajty + 4, "LVAL", 4) != 0) {
                throw SPoskozeni{
                    QStringLiteral("stránka %1 není stránkou textů").arg(nStrankaRadek >> 8)};
            }
            const unsigned char* pRadek = pBajty + nZacatek;
            if (bJednaStranka) {
                data.append(reinterpret_cast<const char*>(pRadek), qsizetype(nDelkaRadku));
                break;
            }
            if (nDelkaRadku < 4) {
                throw SPoskozeni{
                    QStringLiteral("část textu na stránce %1 je prázdná").arg(nStrankaRadek >> 8)};
            }
            data.append(reinterpret_cast<const char*>(pRadek + 4), qsizetype(nDelkaRadku) - 4);
            if (data.size() > nDelka) {
                break;
            }
            nStrankaRadek = Cislo32(pRadek);
        }
        if (data.size() != nDelka) {
            throw SPoskozeni{
                QStringLiteral("text má %1 bajtů místo %2").arg(data.size()).arg(nDelka)};
        }
        return data;
    }

    MdbHandle* m_pMdb;
    PTabulka m_pTabulka;
    QList<unsigned int> m_sloupce;
    std::vector<MdbField> m_pole;
    qint64 m_nPrecteno = 0;
};

} // namespace

struct CJetDatabaze::SStav {
    MdbHandle* pMdb = nullptr;
    QString strCesta;

    MdbCatalogEntry* Polozka(const QString& strTabulka) const {
        for (guint i = 0; i < pMdb->num_catalog; ++i) {
            auto* pPolozka = static_cast<MdbCatalogEntry*>(g_ptr_array_index(pMdb->catalog, i));
            if (pPolozka->object_type == MDB_TABLE && !mdb_is_system_table(pPolozka) &&
                TextMdb(pPolozka->object_name) == strTabulka) {
                return pPolozka;
            }
        }
        throw CChybaJet::ChybiTabulka(strTabulka);
    }

    PTabulka Tabulka(const QString& strTabulka) const {
        PTabulka pTabulka(mdb_read_table(Polozka(strTabulka)));
        if (!pTabulka || !mdb_read_columns(pTabulka.get())) {
            throw CChybaJet(
                QStringLiteral("Tabulku %1 databáze %2 nelze přečíst.").arg(strTabulka, strCesta));
        }
        return pTabulka;
    }
};

CJetDatabaze::CJetDatabaze(const QString& strCesta)
    : m_pStav(std::make_unique<SStav>()) {
    m_pStav->strCesta = strCesta;
    QFile soubor(strCesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        throw CChybaJet(
            QStringLiteral("Soubor %1 nelze otevřít: %2").arg(strCesta, soubor.errorString()));
    }
    soubor.close();
    if (!MaHlavickuJet(strCesta)) {
        throw CChybaJet(QStringLiteral("Soubor %1 není databází Jet.").arg(strCesta));
    }
    m_pStav->pMdb = mdb_open(QFile::encodeName(strCesta).constData(), MDB_NOFLAGS);
    if (!m_pStav->pMdb) {
        throw CChybaJet(QStringLiteral("Databázi Jet %1 nelze otevřít.").arg(strCesta));
    }
    // The catalog's names are texts too, so the conversions are set before it is read.
    if (!NastavKodovani(m_pStav->pMdb) || !mdb_read_catalog(m_pStav->pMdb, MDB_TABLE)) {
        mdb_close(m_pStav->pMdb);
        throw CChybaJet(QStringLiteral("Katalog databáze Jet %1 nelze přečíst.").arg(strCesta));
    }
}

CJetDatabaze::~CJetDatabaze() {
    mdb_close(m_pStav->pMdb);
}

bool CJetDatabaze::JeJet4() const {
    return !IS_JET3(m_pStav->pMdb);
}

QStringList CJetDatabaze::Tabulky() const {
    QStringList tabulky;
    MdbHandle* pMdb = m_pStav->pMdb;
    for (guint i = 0; i < pMdb->num_catalog; ++i) {
        auto* pPolozka = static_cast<MdbCatalogEntry*>(g_ptr_array_index(pMdb->catalog, i));
        if (pPolozka->object_type == MDB_TABLE && !mdb_is_system_table(pPolozka)) {
            tabulky.append(TextMdb(pPolozka->object_name));
        }
    }
    return tabulky;
}

QList<SSloupecZdroje> CJetDatabaze::Sloupce(const QString& strTabulka) const {
    const PTabulka pTabulka = m_pStav->Tabulka(strTabulka);
    QList<SSloupecZdroje> sloupce;
    for (unsigned int i = 0; i < pTabulka->num_cols; ++i) {
        const MdbColumn* pSloupec = Sloupec(pTabulka.get(), i);
        sloupce.append(
            {TextMdb(pSloupec->name), Typ(pSloupec->col_type), NazevTypu(pSloupec->col_type)});
    }
    return sloupce;
}

std::unique_ptr<CCteniTabulky> CJetDatabaze::Cti(const QString& strTabulka,
                                                 const QStringList& sloupce) const {
    PTabulka pTabulka = m_pStav->Tabulka(strTabulka);
    QList<unsigned int> vybrane;
    for (const QString& strSloupec : sloupce) {
        unsigned int nNalezeny = pTabulka->num_cols;
        for (unsigned int i = 0; i < pTabulka->num_cols && nNalezeny == pTabulka->num_cols; ++i) {
            if (TextMdb(Sloupec(pTabulka.get(), i)->name) == strSloupec) {
                nNalezeny = i;
            }
        }
        if (nNalezeny == pTabulka->num_cols) {
            throw CChybaJet::ChybiSloupec(strTabulka, strSloupec);
        }
        const int nTyp = Sloupec(pTabulka.get(), nNalezeny)->col_type;
        if (!Typ(nTyp)) {
            throw CChybaJet::JinyTyp(strTabulka, strSloupec, NazevTypu(nTyp));
        }
        vybrane.append(nNalezeny);
    }
    return std::make_unique<CCteniJet>(m_pStav->pMdb, std::move(pTabulka), std::move(vybrane));
}
