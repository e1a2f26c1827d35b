#pragma once

#include <QList>
#include <QObject>
#include <initializer_list>

class QTableView;

// The look and the keys that every list of records shares, whether its rows are widget items
// (CRazenySeznam) or a model over a whole table (CSeznamDotazu): grid lines, whole rows
// selected, no editing, no row numbers; a click on a column heading sorts ascending by that
// column every time (the model's sort, never toggling); Home and End go to the first and the
// last row (with Shift they extend a selection, as Ctrl+Home and Ctrl+End do).
//
// Column widths: the form's widths are minimums. Room the list has beyond them goes to the
// columns of long texts, first to those whose visible texts are cut, in proportion to what
// they miss; nothing goes to codes, dates and numbers, which their minimum shows whole. Once
// the user drags a column border the widths are left as the user set them.
//
// Attach it to a view that already has its model; it lives as the view's child.
class CVzhledSeznamu : public QObject {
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

    explicit CVzhledSeznamu(QTableView* pPohled);

    // Column widths in pixels as the forms give them; a column grows where the font is wider
    // than the one they were chosen for, to show its heading and, unless it holds texts, a
    // typical value. The list asks for room to show them all beside its scroll bar. Call after
    // the headings are set.
    void NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce);
    // Shares the room beyond the minimums again; called on every change of size and rows.
    void RozdelMisto();

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    void Naplanuj();
    void PrejdiNaKraj(bool bKonec, bool bRozsirit);
    int SirkaBunky(const QString& strText) const;

    QTableView* m_pPohled;
    QList<int> m_minima;
    QList<EObsah> m_obsahy;
    bool m_bNastavuji = false;
    bool m_bNaplanovano = false;
    bool m_bUzivatelskeSirky = false;
};
