#pragma once

#include "controls/Seznam.h"

#include <QList>
#include <QStringList>

class QStandardItem;
class QStandardItemModel;

// A short list of records whose cells the list holds itself: texts sort in Czech order, letter
// case counting, and numbers by value where the cells carry one (dates as date numbers).
// Lists over whole tables are a CSeznam over their own model.
class CRazenySeznam : public CSeznam {
    Q_OBJECT
public:
    explicit CRazenySeznam(QWidget* pParent = nullptr);

    // The columns, one per heading; the rows go.
    void NastavZahlavi(const QStringList& zahlavi);
    // The heading and the cells of the column, those added from now on, take the alignment.
    void ZarovnejSloupec(int nSloupec, Qt::Alignment zarovnani);

    // A cell sorted by its text.
    static QStandardItem* Bunka(const QString& strText);
    // A cell sorted by nKlic.
    static QStandardItem* Bunka(const QString& strText, qint64 nKlic);

    // Takes the cells, in column order, as row nRadek.
    void VlozRadek(int nRadek, const QList<QStandardItem*>& bunky);
    void PridejRadek(const QList<QStandardItem*>& bunky) { VlozRadek(PocetRadku(), bunky); }
    void OdeberRadek(int nRadek);
    void Vyprazdni();

    // The cell, nullptr outside the rows.
    QStandardItem* Polozka(int nRadek, int nSloupec) const;
    QString Text(int nRadek, int nSloupec) const;
    void SeradPodle(int nSloupec);

private:
    QStandardItemModel* m_pModel;
    QList<Qt::Alignment> m_zarovnani;
};
