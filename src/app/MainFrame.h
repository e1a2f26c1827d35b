#pragma once

#include "app/PametVelikostiOkna.h"
#include "app/TovarnaPohledu.h"
#include "sluzby/PozadavekPohledu.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/TabulkaPrikazu.h"

#include <QHash>
#include <QMainWindow>

class CPohled;
class CSluzby;
class CStavovyRadek;
class CTesmar2Doc;
class QStackedWidget;
class QToolBar;

// The main window: menu, toolbar, status bar, the frame's own commands, and the three views
// of the document, of which one is active and the others wait hidden with all they hold. It is
// the view switch of the services it hands its views and dialogs: the application's.
class CMainFrame : public QMainWindow, public CPrepinacPohledu {
    Q_OBJECT
public:
    explicit CMainFrame(CTesmar2Doc* pDokument = nullptr,
                        CTovarnaPohledu tovarna = CTovarnaPohledu::Program(),
                        QWidget* pRodic = nullptr);
    ~CMainFrame() override;

    // The frame made last and still open.
    static CMainFrame* Hlavni();
    // Where the frame opens on a screen of that size: centred, off the edge on a screen
    // smaller than the frame.
    static QRect Umisteni(const QSize& obrazovka);

    // The view switch; it may rewrite the request (a search view that cannot be made ready
    // becomes the entry view).
    void PrepniPohled(PozadavekPohledu& pozadavek) override;
    CPohled* AktivniPohled() const override { return m_pAktivni; }
    // The view of that number if it exists.
    CPohled* Pohled(int nPohled) const { return m_pohledy.value(nPohled); }
    // Whether the program has a view of that number to switch to.
    bool ZnaPohled(int nPohled) const override { return m_tovarna.Zna(nPohled); }
    void ZadavaniNaPrvniStranku() override;
    const CPametVelikostiOkna& PametVelikosti() const { return m_pametVelikosti; }

    // The action of a command id; nullptr for an unknown id.
    QAction* Akce(int nId) const { return m_akce.value(nId); }
    QAction* AkcePrikazu(int nId) const override { return Akce(nId); }
    QToolBar* PanelNastroju() const { return m_pPanel; }
    CStavovyRadek* StavovyRadek() const { return m_pStavovyRadek; }

    // Runs a command: the active view when it serves it, otherwise the frame.
    void Proved(int nId);

public Q_SLOTS:
    // Enables each command as its handler says. A view whose state changes without the
    // focus moving calls this so that the toolbar follows.
    void AktualizujPrikazy() override;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    void VytvorNabidku();
    void VytvorPanelNastroju();
    QAction* VytvorAkci(int nId, const QString& strText, const char* szVyzva);

    void PridejPrikazyRamu();
    void Uzamkni();
    void NastaveniTisku();
    void Napoveda(int nKontext);

    CPohled* PripravenyPohled(PozadavekPohledu& pozadavek);
    void Aktivuj(CPohled* pPohled);

    CSluzby& m_sluzby;
    CTesmar2Doc* m_pDokument;
    CTovarnaPohledu m_tovarna;
    QStackedWidget* m_pZasobnik;
    QHash<int, CPohled*> m_pohledy;
    CPohled* m_pAktivni = nullptr;
    CPametVelikostiOkna m_pametVelikosti;
    QHash<int, QAction*> m_akce;
    CTabulkaPrikazu m_prikazyRamu;
    QToolBar* m_pPanel = nullptr;
    CStavovyRadek* m_pStavovyRadek;
};
