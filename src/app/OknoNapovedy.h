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

    // Shows the page of the context (the contents when there is none) over the window of
    // pRodic. While that window is modal the help stays usable beside it.
    void Zobraz(int nKontext, QWidget* pRodic);

    static QUrl AdresaKontextu(int nKontext);
    QUrl Stranka() const;
    QTextBrowser* Prohlizec() const { return m_pProhlizec; }

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    explicit CNapovedaOkno();
    void PrevesNa(QWidget* pOkno);
    void UmistiVedle(const QRect& okno, const QRect& obrazovka);

    QTextBrowser* m_pProhlizec;
    static QPointer<CNapovedaOkno> s_pOkno;
};
