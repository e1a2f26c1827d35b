#pragma once

#include "app/Pohled.h"

class CSheet;
class CPage;
class QScrollArea;

// The entry view: the desk sheet with its six pages, centred in the view, with scroll bars
// when the view is smaller than the sheet.
class CViewZadavani : public CPohled {
    Q_OBJECT
public:
    // The pages by their index on the sheet.
    enum EStranka : int {
        STRANKA_VYPUJCKY = 0,
        STRANKA_VRACENI = 1,
        STRANKA_NOVE_KNIHY = 2,
        STRANKA_VYRAZENI = 3,
        STRANKA_OPRAVY = 4,
        STRANKA_PROHLIZENI = 5,
    };

    explicit CViewZadavani(QWidget* pParent = nullptr);
    ~CViewZadavani() override;

    int CisloPohledu() const override { return 2; }
    bool ObsluhujePrikaz(int nId) const override;
    bool PrikazPovolen(int nId) const override;
    void ProvedPrikaz(int nId) override;
    // The help of the active page (the sheet's, unless a page has its own).
    int KontextNapovedy() const override;
    // The active page, whose section of the help the help key opens.
    const QWidget* FormularNapovedy() const override;

    CSheet* Sheet() const;

    // The loans or returns page has set the print mode and the protocol number: print now
    // (print dialog, then printing).
    void TiskniProtokolIhned();
    // Passed on to the active page.
    void KategorieZmeneny();
    // The registers' changes, passed on to the active page. The category calls return false
    // when the page could not take the change (true without a page).
    bool KategoriePridana(int nIdKategorie, const QString& strNazev);
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary, const QString& strNovy);
    bool KategorieOdebrana(int nIdKategorie, const QString& strNazev);
    void KlientOpraven(int nIdKlienta);
    void KlientOdstranen(int nIdKlienta);
    // Passed on to the loans page only while it is active: it recomputes its latest return
    // date itself when it is entered again.
    void NastaveniZmeneno();
    // After a restore, whichever view ran it: every page forgets what it held and the sheet
    // shows the loans page.
    void DataObnovena();

protected:
    void focusInEvent(QFocusEvent* pUdalost) override;
    void showEvent(QShowEvent* pUdalost) override;
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    void UmistiSheet();
    // The focused widget when it lies inside this view.
    QWidget* PoleSFokusem() const;
    // Export and import start on the loans page, and only when the sheet may turn to it.
    void SpustZalohovani(int nId);
    // The active page when it is the new-books or the corrections page and the focused
    // field has a history number there (returned in nCislo).
    CPage* StrankaSHistorii(QWidget* pPole, int& nCislo) const;

    QScrollArea* m_pOblast;
    QWidget* m_pPlocha;
    CSheet* m_pSheet;
};
