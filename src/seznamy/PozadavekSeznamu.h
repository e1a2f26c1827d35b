#pragma once

#include <QString>
#include <QVariantList>

// Which rows of one table a list shows and in what order, in pieces rather than as one SQL
// text: the list reads keys, pages of texts, sort and search columns of the same rows, so it
// puts its own statements together from the pieces instead of taking a text apart.
struct SPozadavekSeznamu {
    QString strTabulka;
    // What follows WHERE, with ? for the bound values; empty for every row.
    QString strPodminka;
    // What follows ORDER BY; empty for the engine's own order.
    QString strPoradi;
    // Bound to the condition's placeholders, in order.
    QVariantList hodnoty;
    // The list shows the rows in the reverse of the order: the callers ask for descending
    // codes and show them ascending, as the rows were always put at the top of the list.
    bool bObracene = false;
};
