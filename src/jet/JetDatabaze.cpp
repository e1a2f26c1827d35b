#include "jet/JetDatabaze.h"

#include "jet/ChybaJet.h"

#include <QFile>
#include <cstring>
#include <mdbtools.h>

namespace {

// Large enough for the longest Memo the earlier forms let anyone type (65,535 characters, at
// most three bytes each in UTF-8); a text that fills it may have been cut and is refused.
constexpr size_t nVelikostTextu = 256 * 1024;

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

// Replaces the library's conversions: the target is always UTF-8 and a Jet 3 file is always
// Windows-1250, so neither MDBICONV nor MDB_JET3_CHARSET of the environment changes a text.
bool NastavKodovani(MdbHandle* pMdb) {
    mdb_iconv_close(pMdb);
    const char* szZdroj = IS_JET3(pMdb) ? "WINDOWS-1250" : "UCS-2LE";
    pMdb->iconv_in = iconv_open("UTF-8", szZdroj);
    pMdb->iconv_out = iconv_open(szZdroj, "UTF-8");
    return pMdb->iconv_in != reinterpret_cast<iconv_t>(-1) &&
           pMdb->iconv_out != reinterpret_cast<iconv_t>(-1);
}

class CCteniJet : public CCteniTabulky {
public:
    CCteniJet(MdbHandle* pMdb, PTabulka pTabulka, QList<MdbColumn*> sloupce)
        : m_pMdb(pMdb)
        , m_pTabulka(std::move(pTabulka))
        , m_sloupce(std::move(sloupce)) {
        mdb_rewind_table(m_pTabulka.get());
    }

    qint64 PocetRadku() const override { return m_pTabulka->num_rows; }

    bool Dalsi(QVariantList& radek) override {
        if (!mdb_fetch_row(m_pTabulka.get())) {
            // The library ends a table the same way when a page cannot be read, so the count
            // of the table's definition tells a short read from the end.
            if (m_nPrecteno != PocetRadku()) {
                throw CChybaJet(QStringLiteral("Tabulku %1 nelze dočíst: přečteno %2 z %3 řádků.")
                                    .arg(TextMdb(m_pTabulka->name))
                                    .arg(m_nPrecteno)
                                    .arg(PocetRadku()));
            }
            return false;
        }
        ++m_nPrecteno;
        radek.resize(m_sloupce.size());
        for (qsizetype i = 0; i < m_sloupce.size(); ++i) {
            radek[i] = Hodnota(*m_sloupce.at(i));
        }
        return true;
    }

private:
    // The values are taken from the row's bytes rather than from the library's text form,
    // which would round a Single to a few digits.
    QVariant Hodnota(const MdbColumn& sloupec) const {
        if (sloupec.col_type == MDB_BOOL) {
            // A Bool lives in the row's null mask; the library leaves the mask bit there.
            return QVariant(sloupec.cur_value_len == 0);
        }
        if (sloupec.cur_value_len == 0) {
            return sloupec.col_type == MDB_LONGINT || sloupec.col_type == MDB_FLOAT
                       ? QVariant()
                       : QVariant(QString());
        }
        switch (sloupec.col_type) {
        case MDB_LONGINT:
            return QVariant(static_cast<qint32>(
                static_cast<quint32>(mdb_get_int32(m_pMdb->pg_buf, sloupec.cur_value_start))));
        case MDB_FLOAT:
            return QVariant(mdb_get_single(m_pMdb->pg_buf, sloupec.cur_value_start));
        default:
            break;
        }
        char* szText = mdb_col_to_string(m_pMdb, m_pMdb->pg_buf, sloupec.cur_value_start,
                                         sloupec.col_type, sloupec.cur_value_len);
        const size_t nDelka = szText ? std::strlen(szText) : 0;
        const QString strText = QString::fromUtf8(szText, static_cast<qsizetype>(nDelka));
        g_free(szText);
        if (nDelka + 4 >= nVelikostTextu) {
            throw CChybaJet(QStringLiteral("Text sloupce %1 tabulky %2 je delší než %3 bajtů.")
                                .arg(TextMdb(sloupec.name), TextMdb(m_pTabulka->name))
                                .arg(nVelikostTextu));
        }
        return QVariant(strText);
    }

    MdbHandle* m_pMdb;
    PTabulka m_pTabulka;
    QList<MdbColumn*> m_sloupce;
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
    mdb_set_bind_size(m_pStav->pMdb, nVelikostTextu);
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
    QList<MdbColumn*> vybrane;
    for (const QString& strSloupec : sloupce) {
        MdbColumn* pNalezeny = nullptr;
        for (unsigned int i = 0; i < pTabulka->num_cols && !pNalezeny; ++i) {
            if (TextMdb(Sloupec(pTabulka.get(), i)->name) == strSloupec) {
                pNalezeny = Sloupec(pTabulka.get(), i);
            }
        }
        if (!pNalezeny) {
            throw CChybaJet::ChybiSloupec(strTabulka, strSloupec);
        }
        if (!Typ(pNalezeny->col_type)) {
            throw CChybaJet::JinyTyp(strTabulka, strSloupec, NazevTypu(pNalezeny->col_type));
        }
        vybrane.append(pNalezeny);
    }
    return std::make_unique<CCteniJet>(m_pStav->pMdb, std::move(pTabulka), std::move(vybrane));
}

bool CJetDatabaze::MaHlavickuJet(const QString& strCesta) {
    QFile soubor(strCesta);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray hlavicka = soubor.read(19);
    return hlavicka.size() == 19 && hlavicka.startsWith(QByteArray("\x00\x01\x00\x00", 4)) &&
           (hlavicka.mid(4) == "Standard Jet DB" || hlavicka.mid(4) == "Standard ACE DB");
}
