#pragma once

#include "desk/VzhledSeznamu.h"

#include <QTableWidget>
#include <initializer_list>

// A short list of records in columns, its rows widget items, with the look and the keys of
// CVzhledSeznamu. Texts sort in Czech order, letter case counting, and numbers by value where
// the cells carry one (dates as date numbers). Lists over whole tables are CSeznamDotazu.
class CRazenySeznam : public QTableWidget {
    Q_OBJECT
public:
    using EObsah = CVzhledSeznamu::EObsah;
    using SSloupec = CVzhledSeznamu::SSloupec;

    explicit CRazenySeznam(QWidget* pParent = nullptr);

    // As CVzhledSeznamu::NastavSirkySloupcu; the columns are made as many as given.
    void NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce);

    // A cell sorted by its text.
    static QTableWidgetItem* Bunka(const QString& strText);
    // A cell sorted by nKlic.
    static QTableWidgetItem* Bunka(const QString& strText, qint64 nKlic);

    void SeradPodle(int nSloupec);
    // The selected row, -1 when none.
    int VybranyRadek() const;
    // Selects the row and makes it the current one.
    void VyberRadek(int nRadek);

private:
    CVzhledSeznamu* m_pVzhled;
};
