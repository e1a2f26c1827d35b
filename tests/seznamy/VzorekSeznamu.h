#pragma once

#include "seznamy/ModelSeznamu.h"
#include "seznamy/ZdrojTabulky.h"
#include "seznamy/ZdrojVPameti.h"
#include "support/PracovniSlozka.h"

#include <QAbstractItemModel>
#include <QStringList>
#include <memory>

// Nine books whose order differs by every column: Czech titles and authors (ch after h, Č
// after C, letter case counting, two equal titles), prices and dates that sort otherwise as
// texts, a title with "%". The same rows over each kind of source.
enum class EZdrojVzorku {
    Tabulka, // sorted by collation keys of the values read by pages
    // Sorted as a long list, whatever the number of rows: the titles, given an index here, in
    // the engine's order; the other columns by one pass over the table.
    Stroj,
    Pamet,
};

enum ESloupecVzorku { KOD, NAZEV, AUTOR, CENA, PORIZENO };

class CVzorekSeznamu {
public:
    explicit CVzorekSeznamu(EZdrojVzorku eZdroj);

    CDatabaze& Db() { return m_slozka.Db(); }
    const std::shared_ptr<CZdrojRadku>& Zdroj() const { return m_pZdroj; }
    // The columns above over the source, no rows yet.
    void Nastav(CModelSeznamu& model) const;
    // Every book in the order of codes (rows in memory are held in that order).
    SPozadavekSeznamu Pozadavek(bool bObracene = false) const;
    // The identifier the book of the code has in the table.
    qint32 IdKnihy(const QString& strKod) const;

private:
    CPracovniSlozka m_slozka;
    std::shared_ptr<CZdrojRadku> m_pZdroj;
    QHash<QString, qint32> m_idKnih;
};

// The codes the model shows, from the top.
QStringList KodySeznamu(const QAbstractItemModel& model);
QStringList Kody(const char* szKody);
