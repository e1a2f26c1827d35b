#pragma once

#include <QTabWidget>

class CPage;

// The desk sheet: the tabbed pages of the entry view. A page that refuses to be left or
// entered keeps the sheet where it was.
class CSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CSheet(QWidget* pParent = nullptr);
    ~CSheet() override;

    void PridejStranku(CPage* pStranka);
    CPage* AktivniStranka() const;
    int AktivniIndex() const;
    // False when the page being left or the new page refuses.
    bool NastavAktivniStranku(int nIndex);
};
