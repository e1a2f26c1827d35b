#pragma once

#include <QList>
#include <QPointer>
#include <QTabWidget>
#include <functional>

class CPage;

// The desk sheet: the tabbed pages of the entry view. A page that refuses to be left or
// entered keeps the sheet where it was. Every way of changing the page (a click on a tab, the
// arrow keys on the tabs, Ctrl+Tab and Ctrl+PgUp/PgDn, a direct setCurrentIndex) goes
// through the same checks. The frame's command states follow every change of the page, and
// every change a page reports of its own navigation, without waiting for the focus to move:
// the view the sheet lies in passes PrikazyZmeneny on to the frame. A page may be added by the
// call that makes it, and is then made when it is first needed, so that the sheet opens without
// building pages nobody has looked at yet.
class CSheet : public QTabWidget {
    Q_OBJECT
public:
    explicit CSheet(QWidget* pParent = nullptr);
    ~CSheet() override;

    static constexpr int nKontextNapovedy = 3;
    int KontextNapovedy() const { return nKontextNapovedy; }

    void PridejStranku(CPage* pStranka);
    // The page is made when it is first entered or asked for by its index; until then its tab
    // shows strTitulek over an empty stand-in.
    void PridejStranku(const QString& strTitulek, std::function<CPage*()> fnVytvor);
    // The page at nIndex, made now when it has not been yet (QTabWidget::widget gives the
    // stand-in until then); nullptr for an index out of range.
    QWidget* widget(int nIndex);
    // The pages made so far, in the order of their tabs.
    QList<CPage*> Stranky() const;
    CPage* AktivniStranka() const;
    int AktivniIndex() const;
    // Asks the active page to let itself be left, then the new page to let itself be entered;
    // when the new page refuses, the old one is entered again. False when the change was
    // refused (or the index is not a page).
    bool NastavAktivniStranku(int nIndex);

Q_SIGNALS:
    // The page at work changed, or a page changed its navigation: the frame's commands follow.
    void PrikazyZmeneny();

protected:
    void tabInserted(int nIndex) override;
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;
    void keyPressEvent(QKeyEvent* pUdalost) override;
    void showEvent(QShowEvent* pUdalost) override;

private:
    void ZarovnejPopisky();
    // Puts the page made from the stand-in at nIndex in its place.
    QWidget* Vytvor(int nIndex);
    // The next enabled tab from nOd in the direction nKrok; -1 when there is none.
    int DalsiPovolena(int nOd, int nKrok, bool bDokola) const;
    void PriZmeneBezKontroly(int nIndex);
    // The frame's commands (the toolbar's navigation above all) depend on the page at work.
    void ObnovPrikazyRamu();

    // The page the pages agreed on last.
    QPointer<QWidget> m_pAktivni;
    bool m_bMenim = false;
    bool m_bAktivovano = false;
};
