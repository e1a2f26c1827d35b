#pragma once

#include <QTableWidget>
#include <initializer_list>

// A list of records in columns: whole rows, one at a time, grid lines, no editing, no row
// numbers. A click on a column heading sorts the rows ascending by that column, every time
// (not toggling): texts in Czech order, letter case counting, and numbers by value where the
// cells carry one (dates as date numbers).
class CRazenySeznam : public QTableWidget {
    Q_OBJECT
public:
    explicit CRazenySeznam(QWidget* pParent = nullptr);

    // Column widths in pixels (at least the width of the column's heading); the list asks for
    // room to show them all beside its scroll bar. Call after the headings are set.
    void NastavSirkySloupcu(std::initializer_list<int> sirky);

    // A cell sorted by its text.
    static QTableWidgetItem* Bunka(const QString& strText);
    // A cell sorted by nKlic.
    static QTableWidgetItem* Bunka(const QString& strText, qint64 nKlic);

    void SeradPodle(int nSloupec);
    // The selected row, -1 when none.
    int VybranyRadek() const;
    // Selects the row and makes it the current one.
    void VyberRadek(int nRadek);
};
