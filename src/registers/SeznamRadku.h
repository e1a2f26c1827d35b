#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

// The rows of a register list, each with its own copies of the texts it shows and the
// identifiers it stands for. The view asks for the texts as it paints, so a list of a whole
// table costs no widget per row.
class CSeznamRadku : public QAbstractTableModel {
    Q_OBJECT
public:
    struct SRadek {
        QStringList texty; // one per column
        qint32 nId = -1;
        // The category a book has in the database (the moving dialog's lists).
        qint32 nKategorie = -1;
    };

    explicit CSeznamRadku(const QStringList& zahlavi, QObject* pParent = nullptr);

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int nRole) const override;
    QVariant headerData(int nSekce, Qt::Orientation orientace, int nRole) const override;
    // Always ascending by the column's text, in Czech order with letter case counting.
    void sort(int nSloupec, Qt::SortOrder = Qt::AscendingOrder) override;

    const SRadek& Radek(int nRadek) const { return m_radky.at(nRadek); }
    SRadek& Radek(int nRadek) { return m_radky[nRadek]; }
    const QList<SRadek>& Radky() const { return m_radky; }

    void Vymaz();
    // Replaces all rows.
    void Nastav(QList<SRadek> radky);
    void VlozNahoru(const SRadek& radek);
    SRadek Odeber(int nRadek);

private:
    QStringList m_zahlavi;
    QList<SRadek> m_radky;
};
