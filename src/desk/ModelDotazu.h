#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <vector>

class CDatabaze;

// The rows of one table that a query selects, as a model for a whole-table list (lookup
// dialogs, report and search results, the discarding and moving lists). It holds one row
// identifier per row, eight bytes, and reads the texts of the rows a screen at a time as the
// view asks for them; a few screens stay cached. Sorting by a column reads that column once,
// sorts compact keys (Czech collation keys, letter case counting, or the numbers) and keeps
// rows of equal keys in their order, so a second sort by the same column changes nothing.
// Vyprazdni frees everything, and the engine's cache too.
//
//     CModelDotazu model;
//     model.NastavSloupce("KNIHY", {{"Kód", "KOD"}, {"Název", "NAZEV"}}, "ID_KNIHY_KNIHY");
//     model.Napln(pDB, "SELECT * FROM KNIHY WHERE NOT VYRAZENO ORDER BY KOD", {});
//
// The texts are read when shown, so a row changed meanwhile shows its new texts and a row
// deleted meanwhile shows empty ones; callers that change rows fill the model again.
class CModelDotazu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class ERazeni { Text, Cislo };
    struct SSloupec {
        QString strNadpis;
        // A column of the table, or an expression on its row: "KOD", "PRIJMENI || ' ' || JMENO".
        QString strVyraz;
        ERazeni eRazeni = ERazeni::Text;
    };

    explicit CModelDotazu(QObject* pParent = nullptr);
    ~CModelDotazu() override;

    // The table the queries select from, the columns, and an expression read with each row
    // for the caller (an identifier; empty for none).
    void NastavSloupce(const QString& strTabulka, const QList<SSloupec>& sloupce,
                       const QString& strData = {});
    // Runs the query (SELECT * FROM <table> ..., its values bound) and holds its rows in its
    // order, or in the reverse order. Throws CDatabazovaChyba (the model is then empty) and
    // std::bad_alloc.
    void Napln(CDatabaze* pDB, const QString& strSQL, const QVariantList& parametry = {},
               bool bObracene = false);
    void Vyprazdni();
    // Narrows the rows filled to those where one of the columns (expressions of the row)
    // contains the text as the search view's containment finds it: the connection's LIKE,
    // letter case ignored, "%" and "_" standing for themselves. An empty text shows all rows
    // filled. The rows keep the order they had, and the last sort is applied again. Throws
    // CDatabazovaChyba and std::bad_alloc, the rows then as they were.
    void Zuz(const QStringList& sloupce, const QString& strText);

    QString Text(int nRadek, int nSloupec) const;
    // The value of the data expression of the row.
    QVariant Data(int nRadek) const;

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSekce, Qt::Orientation orientace,
                        int nRole = Qt::DisplayRole) const override;
    // Ascending whatever the order asked for: the lists sort one way. A database failure
    // leaves the order as it was.
    void sort(int nSloupec, Qt::SortOrder poradi = Qt::AscendingOrder) override;

private:
    struct SRadek {
        QStringList texty;
        QVariant data;
    };
    struct SStranka {
        int nCislo = -1;
        std::vector<SRadek> radky;
        quint64 nPouzito = 0;
    };

    const SRadek* Radek(int nRadek) const;
    void Nacti(SStranka& stranka, int nCislo) const;
    QString DotazStranky() const;

    CDatabaze* m_pDB = nullptr;
    QString m_strTabulka;
    QList<SSloupec> m_sloupce;
    QString m_strData;
    std::vector<qint64> m_radky;
    // All the rows filled, in the query's order, while m_radky holds the narrowed ones.
    std::vector<qint64> m_vsechny;
    int m_nRazeno = -1;
    mutable std::vector<SStranka> m_stranky;
    mutable quint64 m_nPouziti = 0;
};
