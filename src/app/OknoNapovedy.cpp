#include "app/OknoNapovedy.h"

#include "app/MainFrame.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

QPointer<CNapovedaOkno> CNapovedaOkno::s_pOkno;

namespace {

constexpr int nSirkaOkna = 640;
constexpr int nVyskaOkna = 560;

const QString strSlozka = QStringLiteral(":/napoveda/");
const QString strObsah = QStringLiteral("obsah.html");

QString NactiStranku(const QString& strSoubor) {
    QFile soubor(strSlozka + strSoubor);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(soubor.readAll());
}

// The contents page with its list of topics: every numbered page, by its title.
QString Obsah() {
    QList<int> kontexty;
    const QStringList soubory = QDir(strSlozka).entryList({QStringLiteral("*.html")});
    for (const QString& strSoubor : soubory) {
        bool bCislo = false;
        const int nKontext = QStringView(strSoubor).chopped(5).toInt(&bCislo);
        if (bCislo) {
            kontexty.append(nKontext);
        }
    }
    std::sort(kontexty.begin(), kontexty.end());

    static const QRegularExpression reTitulek(QStringLiteral("<title>(.*)</title>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    QString strSeznam = QStringLiteral("<ul>\n");
    for (const int nKontext : kontexty) {
        const QString strSoubor = QString::number(nKontext) + QStringLiteral(".html");
        const QString strTitulek = reTitulek.match(NactiStranku(strSoubor)).captured(1).trimmed();
        strSeznam += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(strSoubor, strTitulek);
    }
    strSeznam += QStringLiteral("</ul>\n");
    return NactiStranku(strObsah).replace(QStringLiteral("<!--TEMATA-->"), strSeznam);
}

class CProhlizecNapovedy : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int nTyp, const QUrl& adresa) override {
        if (nTyp == QTextDocument::HtmlResource && adresa.fileName() == strObsah) {
            return Obsah();
        }
        return QTextBrowser::loadResource(nTyp, adresa);
    }
};

} // namespace

CNapovedaOkno::CNapovedaOkno()
    : m_pProhlizec(new CProhlizecNapovedy(this)) {
    // The pages live in the static GUI library: without this the linker drops them.
    Q_INIT_RESOURCE(napoveda);

    setWindowFlag(Qt::Window);
    setWindowTitle(QStringLiteral("Nápověda pro TESMAR 2.0"));
    // Open help must not keep the program running once its main window is gone.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(nSirkaOkna, nVyskaOkna);

    auto* pPanel = new QToolBar(this);
    QAction* pZpet =
        pPanel->addAction(QStringLiteral("&Zpět"), m_pProhlizec, &QTextBrowser::backward);
    QAction* pVpred =
        pPanel->addAction(QStringLiteral("&Vpřed"), m_pProhlizec, &QTextBrowser::forward);
    pPanel->addAction(QStringLiteral("&Obsah"), this,
                      [this] { m_pProhlizec->setSource(AdresaKontextu(nKontextObsah)); });
    pZpet->setEnabled(false);
    pVpred->setEnabled(false);
    connect(m_pProhlizec, &QTextBrowser::backwardAvailable, pZpet, &QAction::setEnabled);
    connect(m_pProhlizec, &QTextBrowser::forwardAvailable, pVpred, &QAction::setEnabled);

    // Closed from the keyboard as a dialog or a document window is.
    for (const QKeySequence& klavesa :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        connect(new QShortcut(klavesa, this), &QShortcut::activated, this, &QWidget::close);
    }

    auto* pRozvrzeni = new QVBoxLayout(this);
    pRozvrzeni->setContentsMargins(0, 0, 0, 0);
    pRozvrzeni->setSpacing(0);
    pRozvrzeni->addWidget(pPanel);
    pRozvrzeni->addWidget(m_pProhlizec);
}

CNapovedaOkno* CNapovedaOkno::Okno() {
    if (!s_pOkno) {
        s_pOkno = new CNapovedaOkno;
    }
    return s_pOkno;
}

QUrl CNapovedaOkno::AdresaKontextu(int nKontext, const QString& strOddil) {
    const QString strSoubor =
        nKontext == nKontextObsah ? strObsah : QString::number(nKontext) + QStringLiteral(".html");
    if (nKontext != nKontextObsah && !QFile::exists(strSlozka + strSoubor)) {
        return AdresaKontextu(nKontextObsah);
    }
    QUrl adresa(QStringLiteral("qrc") + strSlozka + strSoubor);
    // Only an anchor the page has: the browser keeps its place for one it cannot find.
    if (!strOddil.isEmpty() &&
        NactiStranku(strSoubor).contains(QStringLiteral("name=\"%1\"").arg(strOddil))) {
        adresa.setFragment(strOddil);
    }
    return adresa;
}

QUrl CNapovedaOkno::Stranka() const {
    return m_pProhlizec->source();
}

void CNapovedaOkno::Zobraz(int nKontext, QWidget* pRodic, const QString& strOddil) {
    QWidget* pOkno = pRodic ? pRodic->window() : QApplication::activeModalWidget();
    if (!pOkno) {
        pOkno = CMainFrame::Hlavni();
    }
    const bool bJineOkno = pOkno != parentWidget();
    if (bJineOkno) {
        PrevesNa(pOkno);
    }
    m_pProhlizec->setSource(AdresaKontextu(nKontext, strOddil));
    // Each opening goes beside the window it serves, which may be another one than last
    // time; while it stays open for the same window, it stays where the operator put it.
    if (pOkno && (bJineOkno || !isVisible() || m_bUmistitZnovu)) {
        m_bUmistitZnovu = false;
        UmistiVedle(pOkno->frameGeometry(), pOkno->screen()->availableGeometry());
    }
    show();
    raise();
    activateWindow();
}

// Beside the window it explains, so that it hides none of its buttons: on a side with room
// for its whole width, else on the roomier side narrowed to that room (a page still reads in
// a third of a screen), and only when even that side is narrower than nNejuzsi over the
// window's edge, as little as the narrowest width needs.
QRect CNapovedaOkno::PolohaVedle(const QRect& okno, const QRect& obrazovka, const QSize& velikost,
                                 const QMargins& ram) {
    const int nVpravo = obrazovka.right() - okno.right();
    const int nVlevo = okno.left() - obrazovka.left();
    const int nCela = velikost.width() + ram.left() + ram.right();
    int nSirka = nCela;
    bool bVpravo = true;
    if (nCela > nVpravo) {
        bVpravo = nCela > nVlevo && nVpravo >= nVlevo;
        if (nCela > nVlevo) {
            nSirka = std::min(nCela, std::max(std::max(nVpravo, nVlevo), nNejuzsi));
        }
    }
    nSirka = std::min(nSirka, obrazovka.width());
    const int nX = bVpravo ? std::min(okno.right() + 1, obrazovka.right() + 1 - nSirka)
                           : std::max(okno.left() - nSirka, obrazovka.left());
    const int nVyska = velikost.height() + ram.top() + ram.bottom();
    const int nY = std::clamp(okno.top(), obrazovka.top(),
                              std::max(obrazovka.top(), obrazovka.bottom() + 1 - nVyska));
    return {nX, nY, nSirka, nVyska};
}

void CNapovedaOkno::UmistiVedle(const QRect& okno, const QRect& obrazovka) {
    resize(nSirkaOkna, height());
    const QRect ramOkna = frameGeometry();
    const QMargins ram(geometry().left() - ramOkna.left(), geometry().top() - ramOkna.top(),
                       ramOkna.right() - geometry().right(),
                       ramOkna.bottom() - geometry().bottom());
    const QRect poloha = PolohaVedle(okno, obrazovka, size(), ram);
    resize(poloha.width() - ram.left() - ram.right(), height());
    move(poloha.topLeft());
}

// A window over a modal dialog is usable only as the dialog's child; it must leave the
// dialog before the dialog goes, or it would go with it. Otherwise it belongs to the main
// window and closes with the program.
void CNapovedaOkno::PrevesNa(QWidget* pOkno) {
    if (QWidget* pPuvodni = parentWidget()) {
        pPuvodni->removeEventFilter(this);
    }
    const bool bViditelne = isVisible();
    const QRect poloha = geometry();
    setParent(pOkno, windowFlags());
    if (pOkno) {
        pOkno->installEventFilter(this);
    }
    if (bViditelne) {
        setGeometry(poloha);
        show();
    }
}

bool CNapovedaOkno::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    auto* pDialog = qobject_cast<QDialog*>(parentWidget());
    if (pDialog && pObjekt == pDialog && pUdalost->type() == QEvent::Hide &&
        !pUdalost->spontaneous()) {
        QWidget* pDalsi = pDialog->parentWidget();
        PrevesNa(pDalsi ? pDalsi->window() : CMainFrame::Hlavni());
        m_bUmistitZnovu = true;
    }
    return QWidget::eventFilter(pObjekt, pUdalost);
}
