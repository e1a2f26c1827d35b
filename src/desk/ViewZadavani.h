#pragma once

#include "app/Pohled.h"

class CSheet;
class CPage;

// The entry view: the desk sheet with its six pages.
class CViewZadavani : public CPohled {
    Q_OBJECT
public:
    explicit CViewZadavani(QWidget* pParent = nullptr);
    ~CViewZadavani() override;

    int CisloPohledu() const override { return 2; }
    bool ObsluhujePrikaz(int nId) const override;
    bool PrikazPovolen(int nId) const override;
    void ProvedPrikaz(int nId) override;

    CSheet* Sheet() const;

    // The loans or returns page has set the print mode and the protocol number: print now
    // (print dialog, then printing).
    void TiskniProtokolIhned();
    // Passed on to the pages.
    void KategorieZmeneny();
    void NastaveniZmeneno();
};
