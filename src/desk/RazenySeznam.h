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
    // What a column shows. Long texts elide; a column of any other kind shows a typical value
    // of its kind whole: a date text, a number of three digits, a code of six characters.
    enum class EObsah { Text, Kod, Datum, Cislo };
    struct SSloupec {
        SSloupec(int nSirka, EObsah eObsah = EObsah::Text)
            : nSirka(nSirka)
            , eObsah(eObsah) {}
        int nSirka;
        EObsah eObsah;
    };

    explicit CRazenySeznam(QWidget* pParent = nullptr);

    // Column widths in pixels as the forms give them; a column grows where the font is wider
    // than the one they were chosen for, to show its heading and, unless it holds texts, a
    // typical value. The list asks for room to show them all beside its scroll bar. Call after
    // the headings are set.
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
    // The width a cell needs to show the text whole.
    int SirkaBunky(const QString& strText) const;
};
