#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>
#include <QVariant>

// The report-style list of the protocol choice dialogs: grid lines, one whole row selected, no
// editing. A click on a column heading sorts ascending by that column: text columns in Czech
// order, number and date columns by their value.
class CSeznamProtokolu : public QTableWidget {
    Q_OBJECT
public:
    enum class ERazeni { Text, Cislo };
    struct SSloupec {
        QString strNazev;
        int nSirka;
        Qt::Alignment zarovnani;
        ERazeni razeni;
    };
    // A cell: its text and, in a number column, the value it sorts by.
    struct SBunka {
        QString strText;
        qint64 nKlic = 0;
    };

    explicit CSeznamProtokolu(QWidget* pParent = nullptr);

    void NastavSloupce(const QList<SSloupec>& sloupce);
    // Appends a row carrying nData (a book identifier, a loan or return number).
    void PridejRadek(const QList<SBunka>& bunky, qint32 nData);
    void Vyprazdni();
    qint32 Data(int nRadek) const;
    // The selected row, -1 when none.
    int VybranyRadek() const;

private:
    QList<SSloupec> m_sloupce;
};
