#pragma once

#include "controls/OknoPohledu.h"

#include <QList>
#include <functional>

class CSheet;
class CSluzby;
class CPage;
class QScrollArea;

// The entry view: the desk sheet with its pages, centred in the view, with scroll bars when the
// view is smaller than the sheet. It passes the change notices of the services on to the page
// at work.
class CViewZadavani : public COknoPohledu {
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

    // One page of the sheet: its tab's title, and what makes it with the services of the view
    // when it is first needed.
    struct SStranka {
        QString strTitulek;
        std::function<CPage*(CSluzby& sluzby)> fnVytvor;
    };

    // The pages come from whoever makes the view (the program's six: StrankyZadavani in the
    // view factory), in their order on the sheet.
    CViewZadavani(CSluzby& sluzby, const QList<SStranka>& stranky, QWidget* pParent = nullptr);
    ~CViewZadavani() override;

    int CisloPohledu() const override { return 2; }
    // The help of the active page (the sheet's, unless a page has its own).
    int KontextNapovedy() const override;
    // The active page, whose section of the help the help key opens.
    const QWidget* FormularNapovedy() const override;

    CSheet* Sheet() const;
    void NaPrvniStranku() override;

    // The notices, passed on to the active page.
    void KategorieZmeneny();
    // The registers' changes, passed on to the active page. The category calls return false
    // when the page could not take the change (true without a page).
    bool KategoriePridana(int nIdKategorie, const QString& strNazev);
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary, const QString& strNovy);
    bool KategorieOdebrana(int nIdKategorie, const QString& strNazev);
    void KlientPridan(int nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                      const QString& strJmeno);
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
    void PridejPrikazy();
    void PrijimejOznameni();
    void UmistiSheet();
    // The focused widget when it lies inside this view.
    QWidget* PoleSFokusem() const;
    // The active page when it is the new-books or the corrections page and the focused
    // field has a history number there (returned in nCislo).
    CPage* StrankaSHistorii(QWidget* pPole, int& nCislo) const;

    CSluzby& m_sluzby;
    QScrollArea* m_pOblast;
    QWidget* m_pPlocha;
    CSheet* m_pSheet;
};
