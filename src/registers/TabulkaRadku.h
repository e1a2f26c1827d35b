#pragma once

#include <QList>
#include <QStringList>
#include <QTableView>

class CSeznamRadku;

// A register list: whole rows, grid lines, no editing, no row numbers, the rows in a
// CSeznamRadku. A click on a column heading sorts the rows ascending by that column, every
// time (not toggling).
class CTabulkaRadku : public QTableView {
    Q_OBJECT
public:
    explicit CTabulkaRadku(QWidget* pParent = nullptr);

    // The columns with their headings and widths in pixels (a column grows to show its
    // heading); bVice allows selecting several rows. Call once, before the rows come.
    void NastavSloupce(const QStringList& zahlavi, const QList<int>& sirky, bool bVice = false);

    CSeznamRadku& Seznam() const { return *m_pSeznam; }

    // The selected rows in ascending order.
    QList<int> VybraneRadky() const;
    // The single selected row, -1 when none.
    int VybranyRadek() const;
    // Selects only the row and makes it the current one.
    void VyberRadek(int nRadek);
    void VyberVse();
    void InvertujVyber();

private:
    CSeznamRadku* m_pSeznam = nullptr;
};
