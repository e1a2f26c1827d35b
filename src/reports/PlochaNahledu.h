#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>
#include <utility>
#include <vector>

// The pages of a document as sheets of paper, one under another or in facing pairs, drawn only
// where they are seen: each page in view is drawn into an image of the part the viewport shows
// (with a margin for the next scroll steps), the page after the last one in view is drawn
// ahead once the view has been painted, and the images of all other pages are dropped. A long
// document therefore costs the pages on screen, however many it has.
class CPlochaNahledu : public QAbstractScrollArea {
    Q_OBJECT
public:
    enum class ERozlozeni { Jednotlive, Protilehle };
    enum class EPrizpusobeni { Zadne, Sirka, Strana };
    // Draws page nStrana (from 1) with the painter set up in the page's device units, its origin
    // at the top left corner of the printable area.
    using FKresliStranu = std::function<void(int nStrana, QPainter& malir)>;

    explicit CPlochaNahledu(QWidget* pRodic = nullptr);

    // papir is the paper's size and tisk the top left corner of the printable area on it, both
    // in device units of nRozliseni dots per inch. Drops what was drawn; the zoom and the
    // page in view stay (within the new count).
    void NastavStranky(int nPocet, const QSize& papir, const QPoint& tisk, int nRozliseni,
                       FKresliStranu fnKresli);

    int PocetStran() const { return m_nPocet; }
    // The page that takes most of the view, or the one gone to last.
    int AktualniStrana() const { return m_nAktualni; }
    // Scrolls the page to the top of the view (to its middle while the whole page is fitted).
    void JdiNaStranu(int nStrana);

    // 1.0 shows the paper at its real size on this screen.
    double Priblizeni() const { return m_dPriblizeni; }
    // Ends fitting; the point in the middle of the view stays there.
    void NastavPriblizeni(double dPriblizeni);
    // The zoom follows the view's size from now on, until NastavPriblizeni.
    void Prizpusob(EPrizpusobeni prizpusobeni);
    EPrizpusobeni Prizpusobeni() const { return m_prizpusobeni; }
    void NastavRozlozeni(ERozlozeni rozlozeni);
    ERozlozeni Rozlozeni() const { return m_rozlozeni; }

Q_SIGNALS:
    void StranaZmenena(int nStrana);
    void PriblizeniZmeneno(double dPriblizeni);

protected:
    void paintEvent(QPaintEvent* pUdalost) override;
    void resizeEvent(QResizeEvent* pUdalost) override;
    void scrollContentsBy(int nDx, int nDy) override;

private:
    // What was drawn of one page: the part oblast (in pixels from the page's top left corner).
    struct SObraz {
        int nStrana = 0;
        QRect oblast;
        QImage obraz;
    };

    // Screen pixels per device unit.
    double Meritko() const;
    QSize VelikostStrany() const;
    int Sloupcu() const;
    QSize VelikostObsahu() const;
    // The page's rectangle in the viewport's coordinates.
    QRect ObdelnikStrany(int nStrana) const;
    // The pages the view shows, in order.
    std::vector<int> Viditelne() const;
    // A point of a page, as fractions of its width and height.
    struct SKotva {
        int nStrana = 1;
        double dX = 0.5;
        double dY = 0.5;
    };
    // The point of a page in the middle of the view (the middle of the current page when the
    // view's middle falls between pages).
    SKotva Stred() const;
    // Zoom for the fitting, scroll ranges, and the point kotva back in the middle of the view.
    void Rozvrhni(const SKotva& kotva);
    void ObnovAktualni();
    const SObraz& Obraz(int nStrana, const QRect& potreba);
    void KresliDopredu();
    void Zahod(const std::vector<int>& ponechat);

    int m_nPocet = 0;
    QSize m_papir;
    QPoint m_tisk;
    int m_nRozliseni = 600;
    FKresliStranu m_fnKresli;
    double m_dPriblizeni = 1.0;
    EPrizpusobeni m_prizpusobeni = EPrizpusobeni::Strana;
    ERozlozeni m_rozlozeni = ERozlozeni::Jednotlive;
    int m_nAktualni = 1;
    // A jump to a page names the current page itself, whatever the view shows around it.
    bool m_bSkok = false;
    bool m_bDopreduNaplanovano = false;
    std::vector<SObraz> m_obrazy;
};
