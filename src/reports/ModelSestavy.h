#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class CDatabaze;

// The rows of the report shown: code, title, author, category name, price and the book's
// identifier. A report may hold a whole catalogue, so a row keeps only offsets into one
// text store and the index of its category name, and the list asks for its texts on demand.
class CModelSestavy : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ESloupec : int { KOD = 0, NAZEV = 1, AUTOR = 2, KATEGORIE = 3, CENA = 4, POCET_SLOUPCU };

    enum class EVysledek {
        Nacteno,
        ChybiKategorie, // a book's category row is missing
    };

    explicit CModelSestavy(QObject* pRodic = nullptr);

    // Runs the report's query (a SELECT of whole KNIHY rows) with its bound values and takes
    // its rows; on anything but Nacteno the model stays empty. The rows are shown in the
    // reverse of the query's order, as the reports were always shown: "ORDER BY KNIHY.KOD
    // DESC" lists ascending codes. Database failures are thrown (CDatabazovaChyba), memory
    // failures as std::bad_alloc; the model is empty then too.
    EVysledek Napln(CDatabaze& db, const QString& strSQL, const QVariantList& hodnoty);
    void Vyprazdni();

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSekce, Qt::Orientation orientace,
                        int nRole = Qt::DisplayRole) const override;
    // Always ascending: texts in Czech order with letter case telling apart, prices by value.
    // Rows that compare equal keep their order.
    void sort(int nSloupec, Qt::SortOrder poradi = Qt::AscendingOrder) override;

    // Row nRadek as the list shows it now.
    QString Text(int nRadek, int nSloupec) const;
    QStringList Bunky(int nRadek) const;
    float Cena(int nRadek) const;
    qint32 IdKnihy(int nRadek) const;
    // The sum of the prices (as doubles, from single-precision values).
    double Celkem() const { return m_dCelkem; }

    static const QStringList& NadpisySloupcu();
    // The widths the list's columns are made with, in pixels.
    static const QList<int>& SirkyPriVytvoreni();

private:
    struct SRadek {
        qint32 nZacatek; // code, title and author follow one another in m_strTexty
        qint32 nDelkaKodu;
        qint32 nDelkaNazvu;
        qint32 nDelkaAutora;
        qint32 nKategorie; // index into m_kategorie
        float fCena;
        qint32 nIdKnihy;
    };

    const SRadek& Radek(int nRadek) const { return m_radky[m_poradi[nRadek]]; }
    QString Usek(qint32 nZacatek, qint32 nDelka) const;
    void Uvolni();

    QString m_strTexty;
    std::vector<SRadek> m_radky;  // in the order the fill shows them
    std::vector<qint32> m_poradi; // the list's rows: indexes into m_radky
    QStringList m_kategorie;
    double m_dCelkem = 0.0;
};
