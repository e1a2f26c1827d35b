/*
 * Builds the preview dialog's toolbar and keeps it in step with the page area, which calls back
 * when it wants a page drawn. Zacni has to follow construction: it begins the document on a canvas
 * and gives the area the page count, the paper's measures and the drawing callback. A change of
 * paper goes through ZacniZnovu, which ends the run, prepares the document and calls Zacni again.
 * The area's signals lead to PoStrane and PoPriblizeni, which refresh the toolbar. m_bZacato tells
 * whether a run is open and still has to be ended.
 */
#include "reports/NahledTisku.h"

#include "data/sqlite/UvolneniPameti.h"
#include "reports/PlatnoTiskarny.h"
#include "reports/PlochaNahledu.h"
#include "reports/TiskovyDokument.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// The zoom steps of the list, in per cent, and the step of the zoom buttons: Qt's own.
constexpr double aPriblizeni[] = {12.5, 25, 50, 100, 125, 150, 200, 400, 800};
constexpr double dKrokPriblizeni = 1.1;

// Qt's own images of its preview's toolbar, at the sizes it has them.
QIcon IkonaNahledu(const char* szJmeno) {
    QIcon ikona;
    for (const int nVelikost : {24, 32}) {
        // One icon holds both sizes and Qt picks by the size the toolbar needs: "zoom-in" brings
        // in zoom-in-24.png and zoom-in-32.png.
        ikona.addFile(
            QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-%2.png")
                .arg(QLatin1String(szJmeno))
                .arg(nVelikost),
            QSize(nVelikost, nVelikost));
    }
    return ikona;
}

// Given a group, the action becomes checkable and joins it; without one it is a plain button.
QAction* Akce(QToolBar& panel, const QString& strText, const char* szIkona,
              QActionGroup* pSkupina = nullptr) {
    QAction* pAkce = panel.addAction(IkonaNahledu(szIkona), strText);
    if (pSkupina != nullptr) {
        pAkce->setCheckable(true);
        pSkupina->addAction(pAkce);
    }
    return pAkce;
}

// The zoom buttons repeat while they are held, as Qt's do.
void Opakovat(QToolBar& panel, QAction* pAkce) {
    // The toolbar makes the button itself, so the action must already be in the panel; otherwise
    // the cast gives null and nothing is set.
    if (auto* pTlacitko = qobject_cast<QToolButton*>(panel.widgetForAction(pAkce))) {
        pTlacitko->setAutoRepeat(true);
        pTlacitko->setAutoRepeatDelay(200);
        pTlacitko->setAutoRepeatInterval(200);
    }
}

} // namespace

// The printer and the document are kept by reference and must outlive the window, whose destructor
// may still end the run. The area's signals are connected after VytvorPanel, because their slots
// use the widgets it makes.
CNahledTisku::CNahledTisku(QPrinter& tiskarna, CTiskovyDokument& dokument,
                           std::function<void()> fnPriprava, QWidget* pRodic)
    : QDialog(pRodic)
    , m_tiskarna(tiskarna)
    , m_dokument(dokument)
    , m_fnPriprava(std::move(fnPriprava))
    , m_pPlocha(new CPlochaNahledu(this)) {
    QString strTitulek = QStringLiteral("Náhled tisku");
    if (!m_tiskarna.docName().isEmpty()) {
        strTitulek += QStringLiteral(": ") + m_tiskarna.docName();
    }
    setWindowTitle(strTitulek);
    VytvorPanel();
    connect(m_pPlocha, &CPlochaNahledu::StranaZmenena, this, &CNahledTisku::PoStrane);
    connect(m_pPlocha, &CPlochaNahledu::PriblizeniZmeneno, this, &CNahledTisku::PoPriblizeni);
    m_pPlocha->setFocus();

    // The preview takes the whole screen, as a page needs it; without a window manager to
    // maximise it, its size does.
    if (const QScreen* pObrazovka = screen()) {
        resize(pObrazovka->availableGeometry().size());
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

// The pages' images go first, so that the heap they took goes back to the system with the
// window: freed in the middle of the heap, it would stay with the program.
CNahledTisku::~CNahledTisku() {
    // Deleting the child also takes it out of the dialog's children, so Qt does not delete it
    // again. With the area gone, no page can be asked of a document whose run has ended; the
    // canvas, a member, lives until after UkonciTisk.
    delete m_pPlocha;
    if (m_bZacato) {
        m_dokument.UkonciTisk();
    }
    VratVolnouHaldu();
}

void CNahledTisku::VytvorPanel() {
    auto* pPanel = new QToolBar(this);
    auto* pRozvrzeni = new QVBoxLayout(this);
    pRozvrzeni->setContentsMargins(0, 0, 0, 0);
    pRozvrzeni->setSpacing(0);
    pRozvrzeni->addWidget(pPanel);
    pRozvrzeni->addWidget(m_pPlocha, 1);

    auto* pPrizpusobeni = new QActionGroup(this);
    // Both buttons may be off at once, the state PoPriblizeni shows when the zoom follows neither
    // the width nor the page.
    pPrizpusobeni->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    m_pPrizpusobitSirku =
        Akce(*pPanel, QStringLiteral("Přizpůsobit šířku"), "zoom-fit-width", pPrizpusobeni);
    m_pPrizpusobitStranu =
        Akce(*pPanel, QStringLiteral("Přizpůsobit stranu"), "zoom-fit-page", pPrizpusobeni);
    // setChecked does not emit triggered, so this only shows the state and calls no Prizpusob.
    m_pPrizpusobitStranu->setChecked(true);
    connect(m_pPrizpusobitSirku, &QAction::triggered, this,
            [this] { m_pPlocha->Prizpusob(CPlochaNahledu::EPrizpusobeni::Sirka); });
    connect(m_pPrizpusobitStranu, &QAction::triggered, this,
            [this] { m_pPlocha->Prizpusob(CPlochaNahledu::EPrizpusobeni::Strana); });
    pPanel->addSeparator();

    m_pPriblizeni = new QComboBox(pPanel);
    m_pPriblizeni->setEditable(true);
    m_pPriblizeni->setMinimumContentsLength(7);
    m_pPriblizeni->setInsertPolicy(QComboBox::NoInsert);
    // Takes one to four digits, then optionally a point or comma with at most one decimal and a
    // percent sign: 125, 12,5 and 12.5% pass. The range is left to PriblizeniZadano.
    m_pPriblizeni->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{1,4}([.,]\\d?)?%?")), m_pPriblizeni));
    for (const double dProcent : aPriblizeni) {
        m_pPriblizeni->addItem(QStringLiteral("%1%").arg(dProcent));
    }
    pPanel->addWidget(m_pPriblizeni);
    // Picking an item and pressing Enter share one slot, which reads the field's text and needs no
    // index.
    connect(m_pPriblizeni, &QComboBox::activated, this, &CNahledTisku::PriblizeniZadano);
    connect(m_pPriblizeni->lineEdit(), &QLineEdit::returnPressed, this,
            &CNahledTisku::PriblizeniZadano);
    QAction* pZmensit = Akce(*pPanel, QStringLiteral("Zmenšit"), "zoom-out");
    QAction* pZvetsit = Akce(*pPanel, QStringLiteral("Zvětšit"), "zoom-in");
    Opakovat(*pPanel, pZmensit);
    Opakovat(*pPanel, pZvetsit);
    // The reciprocal makes the two buttons undo each other: 100% goes to 110% and back, up to
    // rounding.
    connect(pZmensit, &QAction::triggered, this, [this] { Priblizeni(1 / dKrokPriblizeni); });
    connect(pZvetsit, &QAction::triggered, this, [this] { Priblizeni(dKrokPriblizeni); });
    pPanel->addSeparator();

    auto* pOrientace = new QActionGroup(this);
    m_pNaVysku = Akce(*pPanel, QStringLiteral("Formát na výšku"), "layout-portrait", pOrientace);
    m_pNaSirku = Akce(*pPanel, QStringLiteral("Formát na šířku"), "layout-landscape", pOrientace);
    (m_tiskarna.pageLayout().orientation() == QPageLayout::Landscape ? m_pNaSirku : m_pNaVysku)
        ->setChecked(true);
    connect(m_pNaVysku, &QAction::triggered, this,
            [this] { NastavOrientaci(QPageLayout::Portrait); });
    connect(m_pNaSirku, &QAction::triggered, this,
            [this] { NastavOrientaci(QPageLayout::Landscape); });
    pPanel->addSeparator();

    m_pPrvni = Akce(*pPanel, QStringLiteral("První strana"), "go-first");
    m_pPredchozi = Akce(*pPanel, QStringLiteral("Předchozí strana"), "go-previous");
    m_pCisloStrany = new QLineEdit(pPanel);
    m_pCisloStrany->setObjectName(QStringLiteral("cisloStrany"));
    m_pCisloStrany->setAlignment(Qt::AlignRight);
    m_pCisloStrany->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pCisloStrany->setContextMenuPolicy(Qt::NoContextMenu);
    m_pOvereniStrany = new QIntValidator(1, 1, m_pCisloStrany);
    m_pCisloStrany->setValidator(m_pOvereniStrany);
    m_pPocetStran = new QLabel(pPanel);
    m_pPocetStran->setObjectName(QStringLiteral("pocetStran"));
    auto* pStrana = new QWidget(pPanel);
    auto* pRadek = new QHBoxLayout(pStrana);
    pRadek->setContentsMargins(4, 0, 4, 0);
    pRadek->addWidget(m_pCisloStrany);
    pRadek->addWidget(m_pPocetStran);
    pPanel->addWidget(pStrana);
    m_pDalsi = Akce(*pPanel, QStringLiteral("Další strana"), "go-next");
    m_pPosledni = Akce(*pPanel, QStringLiteral("Poslední strana"), "go-last");
    connect(m_pPrvni, &QAction::triggered, this, [this] { m_pPlocha->JdiNaStranu(1); });
    connect(m_pPredchozi, &QAction::triggered, this,
            [this] { m_pPlocha->JdiNaStranu(m_pPlocha->AktualniStrana() - 1); });
    connect(m_pDalsi, &QAction::triggered, this,
            [this] { m_pPlocha->JdiNaStranu(m_pPlocha->AktualniStrana() + 1); });
    connect(m_pPosledni, &QAction::triggered, this,
            [this] { m_pPlocha->JdiNaStranu(m_pPlocha->PocetStran()); });
    // PoStrane runs even when the text is no number, so the field goes back to the page the area
    // really shows.
    connect(m_pCisloStrany, &QLineEdit::editingFinished, this, [this] {
        bool bCislo = false;
        const int nStrana = m_pCisloStrany->text().toInt(&bCislo);
        if (bCislo) {
            m_pPlocha->JdiNaStranu(nStrana);
        }
        PoStrane();
    });
    pPanel->addSeparator();

    auto* pRozlozeni = new QActionGroup(this);
    QAction* pJednotlive =
        Akce(*pPanel, QStringLiteral("Ukázat jednotlivé strany"), "view-pages-single", pRozlozeni);
    QAction* pProtilehle = Akce(*pPanel, QStringLiteral("Ukázat strany ležící naproti"),
                                "view-pages-facing", pRozlozeni);
    pJednotlive->setChecked(true);
    connect(pJednotlive, &QAction::triggered, this,
            [this] { m_pPlocha->NastavRozlozeni(CPlochaNahledu::ERozlozeni::Jednotlive); });
    connect(pProtilehle, &QAction::triggered, this,
            [this] { m_pPlocha->NastavRozlozeni(CPlochaNahledu::ERozlozeni::Protilehle); });
    pPanel->addSeparator();

    QAction* pNastaveni = Akce(*pPanel, QStringLiteral("Nastavení strany"), "page-setup");
    pNastaveni->setEnabled(m_tiskarna.isValid());
    connect(pNastaveni, &QAction::triggered, this, &CNahledTisku::NastaveniStrany);
    QAction* pTisk = Akce(*pPanel, QStringLiteral("Tisk"), "printer");
    pTisk->setObjectName(QStringLiteral("tisk"));
    connect(pTisk, &QAction::triggered, this, [this] {
        // Set before accept, so that TiskPozadovan already holds when the dialog announces its
        // end.
        m_bTisk = true;
        accept();
    });
    QAction* pZavrit = pPanel->addAction(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                         QStringLiteral("Zavřít"));
    pZavrit->setObjectName(QStringLiteral("zavrit"));
    connect(pZavrit, &QAction::triggered, this, &QDialog::reject);
}

// Uses the printer's layout as it is at the call, so it must run again after each change of paper.
// If the document cannot begin, its run is ended at once and m_bZacato stays false, which keeps
// the destructor from ending it a second time.
bool CNahledTisku::Zacni() {
    m_pPlatno = std::make_unique<CPlatnoTiskarny>(&m_tiskarna);
    m_bZacato = m_dokument.ZacniTisk(*m_pPlatno);
    if (!m_bZacato) {
        m_dokument.UkonciTisk();
        return false;
    }
    const int nRozliseni = m_tiskarna.resolution();
    const QPageLayout rozvrzeni = m_tiskarna.pageLayout();
    // Both rectangles are in printer pixels, and their difference is where printing starts on the
    // paper: at 600 dots per inch, a one-inch left margin puts it 600 pixels in.
    const QRect papir = rozvrzeni.fullRectPixels(nRozliseni);
    const QRect tisk = rozvrzeni.paintRectPixels(nRozliseni);
    m_pPlocha->NastavStranky(
        m_dokument.PocetStran(), papir.size(), tisk.topLeft() - papir.topLeft(), nRozliseni,
        [this](int nStrana, QPainter& malir) { KresliStranu(nStrana, malir); });

    const int nPocet = m_pPlocha->PocetStran();
    m_pPocetStran->setText(QStringLiteral("/ %1").arg(nPocet));
    m_pOvereniStrany->setRange(1, nPocet);
    // Room for as many digits as the highest page number has: 120 pages are measured as "888".
    const int nSirka =
        m_pCisloStrany->minimumSizeHint().width() +
        fontMetrics().horizontalAdvance(QString(QString::number(nPocet).size(), QLatin1Char('8')));
    m_pCisloStrany->setFixedWidth(nSirka);
    PoStrane();
    PoPriblizeni();
    return true;
}

// The painter is only lent for this one page. The canvas gets it before the document draws and
// lets go of it afterwards, so that it keeps no pointer to a painter the caller may destroy.
void CNahledTisku::KresliStranu(int nStrana, QPainter& malir) {
    m_pPlatno->KresliNa(&malir);
    m_dokument.PripravStranku(nStrana);
    m_dokument.KresliStranku();
    m_pPlatno->KresliNa(nullptr);
}

// The old run must end before fnPriprava prepares the same document again. Clearing m_bZacato at
// once keeps the destructor from ending that run twice if the preparation throws or Zacni fails. A
// failed restart closes the window as rejected, so nothing is printed on its account.
void CNahledTisku::ZacniZnovu() {
    if (m_bZacato) {
        m_dokument.UkonciTisk();
        m_bZacato = false;
    }
    m_fnPriprava();
    if (!Zacni()) {
        reject();
    }
}

void CNahledTisku::NastavOrientaci(QPageLayout::Orientation orientace) {
    // A click on the orientation already checked emits triggered too; the document need not begin
    // again for it.
    if (m_tiskarna.pageLayout().orientation() == orientace) {
        return;
    }
    m_tiskarna.setPageOrientation(orientace);
    ZacniZnovu();
}

// A cancelled dialog leaves the run as it is. After an accepted one the orientation may differ, so
// its button is checked here; that does not trigger NastavOrientaci, and the document begins again
// just once.
void CNahledTisku::NastaveniStrany() {
    QPageSetupDialog dialog(&m_tiskarna, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    (m_tiskarna.pageLayout().orientation() == QPageLayout::Landscape ? m_pNaSirku : m_pNaVysku)
        ->setChecked(true);
    ZacniZnovu();
}

// On page 1 of 3 the first two buttons are off, on page 3 the last two, and with a single page all
// four.
void CNahledTisku::PoStrane() {
    const int nStrana = m_pPlocha->AktualniStrana();
    const int nPocet = m_pPlocha->PocetStran();
    m_pCisloStrany->setText(QString::number(nStrana));
    m_pPrvni->setEnabled(nStrana > 1);
    m_pPredchozi->setEnabled(nStrana > 1);
    m_pDalsi->setEnabled(nStrana < nPocet);
    m_pPosledni->setEnabled(nStrana < nPocet);
}

// The area's zoom is a factor, so 1.25 is shown as 125.0%. Setting the text does not call
// PriblizeniZadano, so the two cannot call each other in a loop.
void CNahledTisku::PoPriblizeni() {
    m_pPriblizeni->setEditText(QString::asprintf("%.1f%%", m_pPlocha->Priblizeni() * 100));
    const CPlochaNahledu::EPrizpusobeni prizpusobeni = m_pPlocha->Prizpusobeni();
    m_pPrizpusobitSirku->setChecked(prizpusobeni == CPlochaNahledu::EPrizpusobeni::Sirka);
    m_pPrizpusobitStranu->setChecked(prizpusobeni == CPlochaNahledu::EPrizpusobeni::Strana);
}

// The step multiplies the present zoom, so two steps up from 100% ask for 110% and then 121%.
void CNahledTisku::Priblizeni(double dKrok) {
    m_pPlocha->NastavPriblizeni(m_pPlocha->Priblizeni() * dKrok);
    PoPriblizeni();
}

void CNahledTisku::PriblizeniZadano() {
    QString strText = m_pPriblizeni->currentText();
    strText.remove(QLatin1Char('%'));
    strText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bCislo = false;
    const double dProcent = strText.toDouble(&bCislo);
    if (bCislo) {
        m_pPlocha->NastavPriblizeni(std::clamp(dProcent, 1.0, 1000.0) / 100);
    }
    PoPriblizeni();
}
