#include "desk/DlgVyberKlienta.h"

#include "app/Napoveda.h"
#include "app/Tesmar2App.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "data/DatabazovaChyba.h"
#include "data/SetLide.h"
#include "ui_DlgVyberKlienta.h"

#include <QShortcut>
#include <new>
#include <vector>

namespace {

constexpr int nIkonaOK = 142;
constexpr int nIkonaStorno = 143;
constexpr int nKontextNapovedy = 1;

struct SRadekKlienta {
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
    qint32 nId;
};

} // namespace

CDlgVyberKlienta::CDlgVyberKlienta(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberKlienta>()) {
    m_pUi->setupUi(this);
    m_pUi->ok->SetIcon(nIkonaOK, CxShadeButton::BS_LEFT);
    m_pUi->storno->SetIcon(nIkonaStorno, CxShadeButton::BS_LEFT);
    m_pUi->ok->SetShade(0, 0, 10, 0, 0);
    m_pUi->storno->SetShade(0, 0, 10, 0, 0);
    m_pUi->seznam->NastavSirkySloupcu({159, 159, 144});

    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgVyberKlienta::NaOK);
    connect(m_pUi->storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pUi->seznam, &QTableWidget::cellDoubleClicked, this,
            [this](int nRadek) { Vyber(nRadek); });
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgVyberKlienta::~CDlgVyberKlienta() = default;

int CDlgVyberKlienta::exec() {
    if (!Napln()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool CDlgVyberKlienta::Napln() {
    m_strKod.clear();
    m_nIndex = -1;
    CRazenySeznam* pSeznam = m_pUi->seznam;
    int nChyba = 0;
    {
        CCekaciKurzor kurzor;
        try {
            std::vector<SRadekKlienta> radky;
            CSetLide lide(Aplikace()->m_pDB);
            lide.Open(QStringLiteral(
                "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.PRIJMENI DESC"));
            for (; !lide.IsEOF(); lide.MoveNext()) {
                radky.push_back({lide.m_KOD, lide.m_JMENO, lide.m_PRIJMENI, lide.m_ID_LIDE_LIDE});
            }
            lide.Close();
            // Each row goes to the top of the list: the surnames end up ascending.
            pSeznam->setRowCount(static_cast<int>(radky.size()));
            int nRadek = pSeznam->rowCount();
            for (const SRadekKlienta& klient : radky) {
                --nRadek;
                QTableWidgetItem* pPrijmeni = CRazenySeznam::Bunka(klient.strPrijmeni);
                pPrijmeni->setData(Qt::UserRole, klient.nId);
                pSeznam->setItem(nRadek, 0, pPrijmeni);
                pSeznam->setItem(nRadek, 1, CRazenySeznam::Bunka(klient.strJmeno));
                pSeznam->setItem(nRadek, 2, CRazenySeznam::Bunka(klient.strKod));
            }
        } catch (const CDatabazovaChyba&) {
            pSeznam->setRowCount(0);
            nChyba = 18;
        } catch (const std::bad_alloc&) {
            nChyba = 17;
        }
    }
    if (nChyba != 0) {
        CZprava(nChyba).Zobraz();
        return false;
    }
    if (pSeznam->rowCount() > 0) {
        pSeznam->VyberRadek(0);
    }
    pSeznam->setFocus();
    return true;
}

void CDlgVyberKlienta::NaOK() {
    const int nRadek = m_pUi->seznam->VybranyRadek();
    if (nRadek < 0) {
        ZRMessageBox(QString(),
                     QStringLiteral("Musíte zvolit ze seznamu nějakého klienta!\nPokud chcete "
                                    "akci stronovat, stiskněte storno."),
                     ZPRAVA_VAROVANI, TLACITKA_OK);
        return;
    }
    Vyber(nRadek);
}

void CDlgVyberKlienta::Vyber(int nRadek) {
    m_strKod = m_pUi->seznam->item(nRadek, 2)->text();
    m_nIndex = nRadek;
    accept();
}
