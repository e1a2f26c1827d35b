#pragma once

#include "seznamy/ZdrojRadku.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

// The rows of one list of the program, over a table of the database or over rows held in
// memory (CZdrojRadku). The model holds a key per row in the list's order; the texts of a
// table's rows are read a page at a time as the view asks for them, and a few pages stay.
//
//     auto pZdroj = std::make_shared<CZdrojTabulky>(db);
//     model.Nastav(pZdroj, {{"Kód", "KOD", EDruhSloupce::Kod}, {"Název", "NAZEV"}},
//                  "ID_KNIHY_KNIHY");
//     model.Napln({"KNIHY", "NOT VYRAZENO", "KOD DESC", {}, true});
//     model.index(0, 0).data(CModelSeznamu::RoleData); // the first row's book
//
// Sorting is always ascending and stable: rows of equal values keep the order they had, so a
// second sort by the same column changes nothing. Narrowing keeps the order the rows have; a
// sort made while the list is narrowed is made on the rows held too once they show again.
// Texts are read when shown, so a row changed meanwhile shows its new texts and a row deleted
// meanwhile empty ones; owners that change rows fill the model again, or call ObnovTexty.
class CModelSeznamu : public QAbstractTableModel {
    Q_OBJECT
public:
    enum ERole : int {
        // The row's key in its source (qint64).
        RoleKlice = Qt::UserRole + 1,
        // What the row stands for to the owner: the data expression of a table's row, the
        // data of a row held in memory.
        RoleData,
        // What the cell sorts by: its text, or for a value column its value.
        RoleHodnota,
        // Of a heading: the column's EDruhSloupce as an int.
        RoleDruhSloupce,
    };

    explicit CModelSeznamu(QObject* pRodic = nullptr);
    ~CModelSeznamu() override;

    // The source, the columns and the expression read with each row for RoleData; the rows go.
    void Nastav(std::shared_ptr<CZdrojRadku> pZdroj, QList<SSloupecSeznamu> sloupce,
                QString strData = {});

    // The rows the request selects, in its order or reversed. Throws CDatabazovaChyba and
    // std::bad_alloc; the model is empty then.
    void Napln(const SPozadavekSeznamu& pozadavek);
    // Exactly the rows of these keys, in this order: rows held in memory, or rows of the table
    // the model was filled from.
    void Zobraz(std::vector<qint64> klice);
    // Frees the keys and pages, and what the source's passes left behind.
    void Vyprazdni();

    // Narrows the rows filled to those where one of the columns contains the text, letter case
    // ignored, every character standing for itself; an empty text shows every row filled. The
    // rows keep the order they have. Throws CDatabazovaChyba and std::bad_alloc, the rows then
    // as they were.
    void Zuz(const QList<int>& sloupce, const QString& strText);
    bool JeZuzeny() const { return m_bZuzeny; }

    // Keys put in at the row (rowCount() for the end); their rows must be in the source.
    void VlozRadky(int nRadek, const std::vector<qint64>& klice);
    // Takes the rows out of the list (not out of the source) and gives their keys, in the order
    // of the rows.
    std::vector<qint64> OdeberRadky(const QList<int>& radky);
    // Moves the rows to the top of the other list over the same source, in their order.
    void Presun(const QList<int>& radky, CModelSeznamu& cil);
    // The texts of every row are shown anew: the rows changed in the source.
    void ObnovTexty();

    int rowCount(const QModelIndex& rodic = {}) const override;
    int columnCount(const QModelIndex& rodic = {}) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSekce, Qt::Orientation orientace,
                        int nRole = Qt::DisplayRole) const override;
    // Ascending whatever the order asked for: the lists sort one way. A database failure
    // leaves the order as it was.
    void sort(int nSloupec, Qt::SortOrder poradi = Qt::AscendingOrder) override;

private:
    struct SStranka {
        int nCislo = -1;
        std::vector<SRadekSeznamu> radky;
        quint64 nPouzito = 0;
    };

    const SRadekSeznamu* Radek(int nRadek) const;
    // The rows held while narrowed, sorted as the rows shown were meanwhile.
    void SeradDrzene();
    std::vector<qint64> Serazene(const std::vector<qint64>& klice, int nSloupec);
    void ZahodStranky();
    void ZahodRadky();

    std::shared_ptr<CZdrojRadku> m_pZdroj;
    SObsahSeznamu m_obsah;
    // The rows shown, in the list's order.
    std::vector<qint64> m_radky;
    // While narrowed: every row filled, in the order they would show.
    std::vector<qint64> m_drzene;
    bool m_bZuzeny = false;
    // The columns sorted by while narrowed, in turn, still to be applied to m_drzene.
    std::vector<int> m_cekajiciRazeni;
    mutable std::vector<SStranka> m_stranky;
    mutable quint64 m_nPouziti = 0;
};
