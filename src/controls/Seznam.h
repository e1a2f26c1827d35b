#pragma once

#include <QList>
#include <QMetaObject>
#include <QTableView>

// The list of records, one look and one set of keys for every list of the program, over any
// table model: grid lines, whole rows selected, no editing, no row numbers, rows of one fixed
// height; a click on a column heading sorts ascending by that column every time (the model's
// sort, never toggling); Home and End go to the first and the last row (with Shift they
// extend the choice where several rows may be chosen, as Ctrl+Home and Ctrl+End do).
//
// A list has no accessible name of its own where a screen reader looks for one (the table's
// interface reads only the widget's name), so a list that has none takes its label's text.
//
// Column widths: the form's widths are minimums. Room the list has beyond them goes to the
// columns of long texts, first to those whose texts on the screen are cut, in proportion to
// what they miss, and no column gets more than its texts need while another is still cut;
// nothing goes to codes, dates and numbers, which their minimum shows whole. The room is
// shared again after every fill and every change of size. What the texts need is measured
// once per fill, by the font's metrics, on the rows in view (and on rows that come into view
// when the list grows), so a list of a whole table costs no more than a screen. Once the user
// drags a column border the widths are left as the user set them.
class CSeznam : public QTableView {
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

    explicit CSeznam(QWidget* pParent = nullptr);

    void setModel(QAbstractItemModel* pModel) override;

    // Column widths in pixels as the forms give them; a column grows where the font is wider
    // than the one they were chosen for, to show its heading and, unless it holds texts, a
    // typical value. The list asks for room to show them all beside its scroll bar. Call once
    // the model and its headings are set.
    void NastavSirkySloupcu(const QList<SSloupec>& sloupce);
    // The width a column never goes below; 0 for a list whose widths its owner sets.
    int MinimalniSirka(int nSloupec) const;
    // With true, Enter and Return in the list are its own: they give RadekPotvrzen for the
    // current row when it is selected, and never reach the dialog's default button.
    void PotvrzujEnterem(bool bPotvrzovat) { m_bPotvrzujEnterem = bPotvrzovat; }

    int PocetRadku() const;
    // The first selected row, -1 when none.
    int VybranyRadek() const;
    // The selected rows in ascending order.
    QList<int> VybraneRadky() const;
    // Selects only the row, makes it the current one and brings it into view.
    void VyberRadek(int nRadek);
    void VyberVse();
    void InvertujVyber();

Q_SIGNALS:
    void RadekPotvrzen(int nRadek);

protected:
    void keyPressEvent(QKeyEvent* pUdalost) override;
    bool viewportEvent(QEvent* pUdalost) override;
    void showEvent(QShowEvent* pUdalost) override;
    void changeEvent(QEvent* pUdalost) override;

private:
    // Later, once the rows are in and the events of the change are over; what the texts need
    // is measured again.
    void Naplanuj();
    void RozdelMisto();
    // What each text column needs to show the texts of the rows in view whole; rows measured
    // since the fill are not measured again.
    const QList<int>& PotrebaTextu(int nSloupcu);
    void PrejdiNaKraj(bool bKonec, bool bRozsirit);
    int SirkaBunky(const QString& strText) const;
    int SirkaTextu(const QString& strText);
    void PojmenujPodlePopisku();

    QList<int> m_minima;
    QList<EObsah> m_obsahy;
    QList<int> m_potreby;
    // The rows whose texts m_potreby holds; none while m_nZmerenoDo < m_nZmerenoOd.
    int m_nZmerenoOd = 0;
    int m_nZmerenoDo = -1;
    // What a cell adds to its text; -1 until measured for the list's font and style.
    int m_nOkrajBunky = -1;
    QList<QMetaObject::Connection> m_spojeniModelu;
    // The name taken from the label, so that a name the form gives is never replaced.
    QString m_strJmenoPopisku;
    bool m_bNastavuji = false;
    bool m_bNaplanovano = false;
    bool m_bUzivatelskeSirky = false;
    bool m_bPotvrzujEnterem = false;
};
