#pragma once

#include "app/PametVelikostiOkna.h"
#include "app/TovarnaPohledu.h"
#include "sluzby/PozadavekPohledu.h"

#include <QHash>
#include <QMainWindow>

class CPohled;
class CStavovyRadek;
class CTesmar2Doc;
class QStackedWidget;
class QToolBar;

// The main window: menu, toolbar, status bar, the frame's own commands, and the three views
// of the document, of which one is active and the others wait hidden with all they hold.
class CMainFrame : public QMainWindow {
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
    void PrepniPohled(PozadavekPohledu& pozadavek);
    CPohled* AktivniPohled() const { return m_pAktivni; }
    // The view of that number if it exists.
    CPohled* Pohled(int nPohled) const { return m_pohledy.value(nPohled); }
    // Whether the program has a view of that number to switch to.
    bool ZnaPohled(int nPohled) const { return m_tovarna.Zna(nPohled); }
    const CPametVelikostiOkna& PametVelikosti() const { return m_pametVelikosti; }

    // The action of a command id; nullptr for an unknown id.
    QAction* Akce(int nId) const { return m_akce.value(nId); }
    QToolBar* PanelNastroju() const { return m_pPanel; }
    CStavovyRadek* StavovyRadek() const { return m_pStavovyRadek; }

    // Runs a command: the active view when it serves it, otherwise the frame.
    void Proved(int nId);

public Q_SLOTS:
    // Enables each command as its handler says. A view whose state changes without the
    // focus moving calls this so that the toolbar follows.
    void AktualizujPrikazy();

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    void VytvorNabidku();
    void VytvorPanelNastroju();
    QAction* VytvorAkci(int nId, const QString& strText, const char* szVyzva);

    bool ObsluhujeRam(int nId) const;
    void ProvedPrikazRamu(int nId);
    void Uzamkni();
    void NastaveniTisku();
    void Napoveda(int nKontext);

    CPohled* PripravenyPohled(PozadavekPohledu& pozadavek);
    void Aktivuj(CPohled* pPohled);

    CTesmar2Doc* m_pDokument;
    CTovarnaPohledu m_tovarna;
    QStackedWidget* m_pZasobnik;
    QHash<int, CPohled*> m_pohledy;
    CPohled* m_pAktivni = nullptr;
    CPametVelikostiOkna m_pametVelikosti;
    QHash<int, QAction*> m_akce;
    QToolBar* m_pPanel = nullptr;
    CStavovyRadek* m_pStavovyRadek;
};
