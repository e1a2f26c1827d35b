#pragma once

#include "seznamy/ZdrojRadku.h"

#include <QHash>
#include <cstddef>

class CDatabaze;

// The rows of a table of the database, known by their row identifiers (eight bytes a row);
// the texts are read a page at a time when the list shows them. A short list sorts here by
// collation keys of the values it reads by pages. From nPrahRazeni rows up the engine gives
// the order: where an index holds the column in the connection's Czech collation it walks the
// index and the list takes its rows in that order; where it would have to sort the rows itself
// (through the collation, a comparison at a time) it reads the column of the whole table once
// and the rows are sorted here by keys. Failures throw CDatabazovaChyba.
class CZdrojTabulky : public CZdrojRadku {
public:
    static constexpr std::size_t nVychoziPrahRazeni = 4096;

    explicit CZdrojTabulky(CDatabaze& db, std::size_t nPrahRazeni = nVychoziPrahRazeni);

    std::vector<qint64> Vyber(const SPozadavekSeznamu& pozadavek) override;
    const SRadekSeznamu* Drzeny(qint64) const override { return nullptr; }
    void Nacti(const SObsahSeznamu& obsah, std::span<const qint64> klice,
               std::vector<SRadekSeznamu>& radky) override;
    std::vector<int> Serad(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                           int nSloupec) override;
    // The engine finds the rows of the whole table (its LIKE, letter case ignored for all of
    // Unicode); those of klice are then kept in their order by a look-up among them.
    std::vector<qint64> Obsahujici(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                   const QList<int>& sloupce, const QString& strText) override;
    // The engine's page cache and the heap's free pages, after a pass over a large table.
    void Uvolni() override;

    // One pass of the engine over the rows the request selects, made before a fill: the sum of
    // an expression (0 for no rows) and whether one of the rows meets the condition too (an
    // EXISTS check, say, that no row may pass).
    struct SSouhrn {
        double dSoucet = 0.0;
        bool bSplnena = false;
    };
    SSouhrn Souhrn(const SPozadavekSeznamu& pozadavek, const QString& strSoucet,
                   const QString& strPodminka);

private:
    void OverSpojeni() const;
    std::vector<int> SeradKratky(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                 const SSloupecSeznamu& sloupec);
    bool DavaIndex(const QString& strPoradi);
    std::vector<int> SeradIndexem(const QString& strPoradi, const std::vector<qint64>& klice,
                                  const SSloupecSeznamu& sloupec);
    std::vector<int> SeradPruchodem(const SObsahSeznamu& obsah, const std::vector<qint64>& klice,
                                    const SSloupecSeznamu& sloupec);

    CDatabaze& m_db;
    std::size_t m_nPrahRazeni;
    // Per ordering statement, whether the engine walks an index for it.
    QHash<QString, bool> m_davaIndex;
};
