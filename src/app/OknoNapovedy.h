#pragma once

#include <QPointer>
#include <QTextBrowser>
#include <QWidget>

// The help window: one for the run, reused for every context. Context N is the page
// napoveda/N.html of the resources; the contents page lists every page found there, so a
// new topic is one file and its line in napoveda.qrc.
class CNapovedaOkno : public QWidget {
    Q_OBJECT
public:
    static constexpr int nKontextObsah = 0;

    // The window, made on first use.
    static CNapovedaOkno* Okno();

    // Shows the page of the context (the contents when there is none) at the section
    // strOddil (the page's top when it has no such anchor), beside the window of pRodic.
    // While that window is modal the help stays usable beside it.
    void Zobraz(int nKontext, QWidget* pRodic, const QString& strOddil = {});

    static QUrl AdresaKontextu(int nKontext, const QString& strOddil = {});
    // Where the window goes beside a window of the given frame on that screen, at its full
    // width when a side has room for it, else narrowed to the roomier side down to
    // nNejuzsi, and only below that over the window, at that side's screen edge.
    static QRect PolohaVedle(const QRect& okno, const QRect& obrazovka, const QSize& velikost,
                             const QMargins& ram);
    static constexpr int nNejuzsi = 320;
    QUrl Stranka() const;
    QTextBrowser* Prohlizec() const { return m_pProhlizec; }

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    explicit CNapovedaOkno();
    void PrevesNa(QWidget* pOkno);
    void UmistiVedle(const QRect& okno, const QRect& obrazovka);

    QTextBrowser* m_pProhlizec;
    // Its dialog has closed: the next opening places it beside the main window again.
    bool m_bUmistitZnovu = false;
    static QPointer<CNapovedaOkno> s_pOkno;
};
