/*
 * Turns column descriptions and text cells into items of a sorted list, with a number hidden in
 * each row's first cell. NastavSloupce must run before PridejRadek, which takes the cell count and
 * kinds from m_obsahy.
 */
#include "reports/SeznamProtokolu.h"

#include <QStandardItem>

namespace {

constexpr int nRoleData = Qt::UserRole + 1;

} // namespace

CSeznamProtokolu::CSeznamProtokolu(QWidget* pParent)
    : CRazenySeznam(pParent) {}

void CSeznamProtokolu::NastavSloupce(const QList<SSloupecProtokolu>& sloupce) {
    QStringList zahlavi;
    QList<SSloupec> sirky;
    m_obsahy.clear();
    for (const SSloupecProtokolu& sloupec : sloupce) {
        zahlavi.append(sloupec.strNazev);
        sirky.append({sloupec.nSirka, sloupec.eObsah});
        m_obsahy.append(sloupec.eObsah);
    }
    NastavZahlavi(zahlavi);
    for (int i = 0; i < sloupce.size(); ++i) {
        ZarovnejSloupec(i, sloupce.at(i).zarovnani);
    }
    NastavSirkySloupcu(sirky);
}

void CSeznamProtokolu::PridejRadek(const QList<SBunka>& bunky, qint32 nData) {
    QList<QStandardItem*> radek;
    for (int i = 0; i < m_obsahy.size(); ++i) {
        // A row shorter than the columns is filled up with empty cells.
        const SBunka bunka = bunky.value(i);
        const bool bHodnota = m_obsahy.at(i) == EObsah::Cislo || m_obsahy.at(i) == EObsah::Datum;
        radek.append(bHodnota ? Bunka(bunka.strText, bunka.nKlic) : Bunka(bunka.strText));
    }
    // The number travels with the item when sorting moves the row; front() needs at least one
    // column.
    radek.front()->setData(nData, nRoleData);
    CRazenySeznam::PridejRadek(radek);
}

qint32 CSeznamProtokolu::Data(int nRadek) const {
    const QStandardItem* pPolozka = Polozka(nRadek, 0);
    return pPolozka == nullptr ? -1 : pPolozka->data(nRoleData).toInt();
}
