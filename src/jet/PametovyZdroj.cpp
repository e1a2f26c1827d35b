/*
 * Keeps tables as lists of rows and serves them through the same reading interface as a Jet file.
 * A table is added first, then its rows, each checked against the table's column count. A reading
 * turns the asked column names into positions once, up front, and then picks those positions out
 * of each row. It holds only a reference to the stored rows, so the source must outlive it and get
 * no new table meanwhile.
 */
#include "jet/PametovyZdroj.h"

#include "common/Sklonovani.h"
#include "jet/ChybaJet.h"

namespace {

class CCteniPameti : public CCteniTabulky {
public:
    CCteniPameti(const QList<QVariantList>& radky, QList<qsizetype> sloupce)
        : m_radky(radky)
        , m_sloupce(std::move(sloupce)) {}

    qint64 PocetRadku() const override { return m_radky.size(); }

    bool Dalsi(QVariantList& radek) override {
        if (m_nDalsi >= m_radky.size()) {
            return false;
        }
        const QVariantList& zdroj = m_radky.at(m_nDalsi++);
        radek.resize(m_sloupce.size());
        // Asked for the third and the first column, m_sloupce is {2, 0}, so a stored row (7, 8, 9)
        // comes out as (9, 7).
        for (qsizetype i = 0; i < m_sloupce.size(); ++i) {
            radek[i] = zdroj.value(m_sloupce.at(i));
        }
        return true;
    }

private:
    const QList<QVariantList>& m_radky;
    QList<qsizetype> m_sloupce;
    qsizetype m_nDalsi = 0;
};

} // namespace

void CPametovyZdroj::PridejTabulku(const QString& strJmeno, const QList<SSloupecZdroje>& sloupce) {
    m_tabulky.append({strJmeno, sloupce, {}});
}

void CPametovyZdroj::PridejRadek(const QString& strTabulka, const QVariantList& radek) {
    for (STabulkaZdroje& tabulka : m_tabulky) {
        if (tabulka.strJmeno == strTabulka) {
            // Keeps every stored row as long as the column list, so the positions found by Cti fit
            // each row. The types of the values are not checked here.
            if (radek.size() != tabulka.sloupce.size()) {
                throw CChybaJet(
                    QStringLiteral("Řádek tabulky %1 má %2 místo %3.")
                        .arg(strTabulka,
                             PocetSTvarem(radek.size(), QStringLiteral("hodnotu"),
                                          QStringLiteral("hodnoty"), QStringLiteral("hodnot")))
                        .arg(tabulka.sloupce.size()));
            }
            tabulka.radky.append(radek);
            return;
        }
    }
    throw CChybaJet::ChybiTabulka(strTabulka);
}

QStringList CPametovyZdroj::Tabulky() const {
    QStringList tabulky;
    for (const STabulkaZdroje& tabulka : m_tabulky) {
        tabulky.append(tabulka.strJmeno);
    }
    return tabulky;
}

QList<SSloupecZdroje> CPametovyZdroj::Sloupce(const QString& strTabulka) const {
    return Tabulka(strTabulka).sloupce;
}

std::unique_ptr<CCteniTabulky> CPametovyZdroj::Cti(const QString& strTabulka,
                                                   const QStringList& sloupce) const {
    const STabulkaZdroje& tabulka = Tabulka(strTabulka);
    QList<qsizetype> poradi;
    for (const QString& strSloupec : sloupce) {
        qsizetype nSloupec = -1;
        // Names must match exactly, letter case included; CPrevodJet compares without case but
        // then asks by the source's own spelling.
        for (qsizetype i = 0; i < tabulka.sloupce.size() && nSloupec < 0; ++i) {
            if (tabulka.sloupce.at(i).strJmeno == strSloupec) {
                nSloupec = i;
            }
        }
        if (nSloupec < 0) {
            throw CChybaJet::ChybiSloupec(strTabulka, strSloupec);
        }
        // A column without a type is still listed by Sloupce; asking to read it is refused here,
        // before any row is given.
        if (!tabulka.sloupce.at(nSloupec).typ) {
            throw CChybaJet::JinyTyp(strTabulka, strSloupec,
                                     tabulka.sloupce.at(nSloupec).strNazevTypu);
        }
        poradi.append(nSloupec);
    }
    return std::make_unique<CCteniPameti>(tabulka.radky, std::move(poradi));
}

// The reference leads into m_tabulky, and adding a table may move what it points to.
const CPametovyZdroj::STabulkaZdroje& CPametovyZdroj::Tabulka(const QString& strJmeno) const {
    for (const STabulkaZdroje& tabulka : m_tabulky) {
        if (tabulka.strJmeno == strJmeno) {
            return tabulka;
        }
    }
    throw CChybaJet::ChybiTabulka(strJmeno);
}
