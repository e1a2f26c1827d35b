#pragma once

#include "desk/ModelDotazu.h"
#include "desk/VzhledSeznamu.h"

#include <QTableView>
#include <initializer_list>

// A list over a whole table (CModelDotazu) with the look and the keys of CVzhledSeznamu: what
// the lookup dialogs show, and what the report, search, discarding and moving lists can use.
// Set the model's columns, then the widths, then fill it.
class CSeznamDotazu : public QTableView {
    Q_OBJECT
public:
    using EObsah = CVzhledSeznamu::EObsah;
    using SSloupec = CVzhledSeznamu::SSloupec;

    explicit CSeznamDotazu(QWidget* pParent = nullptr);

    CModelDotazu& Model() { return *m_pModel; }
    const CModelDotazu& Model() const { return *m_pModel; }
    void NastavSirkySloupcu(std::initializer_list<SSloupec> sloupce);

    int PocetRadku() const { return m_pModel->rowCount(); }
    // The selected row, -1 when none.
    int VybranyRadek() const;
    // Selects the row and makes it the current one.
    void VyberRadek(int nRadek);

private:
    CModelDotazu* m_pModel;
    CVzhledSeznamu* m_pVzhled = nullptr;
};
