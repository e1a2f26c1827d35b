#include "desk/DlgVyberKnihy.h"

#include "app/Napoveda.h"
#include "app/Tesmar2App.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "ui_DlgVyberKnihy.h"

#include <QShortcut>
#include <new>
#include <vector>

namespace {

constexpr int nIkonaOK = 142;
constexpr int nIkonaStorno = 143;
constexpr int nKontextNapovedy = 1;

struct SRadekKnihy {
    QString strKod;
    QString strNazev;
    QString strAutor;
    qint32 nId;
};

} // namespace

CDlgVyberKnihy::CDlgVyberKnihy(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberKnihy>()) {
    m_pUi->setupUi(this);
    m_pUi->ok->SetIcon(nIkonaOK, CxShadeButton::BS_LEFT);
    m_pUi->storno->SetIcon(nIkonaStorno, CxShadeButton::BS_LEFT);
    m_pUi->ok->SetShade(0, 0, 10, 0, 0);
    m_pUi->storno->SetShade(0, 0, 10, 0, 0);
    m_pUi->seznam->NastavSirkySloupcu({62, 200, 200});
    m_pUi->seznam->viewport()->installEventFilter(this);

    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgVyberKnihy::NaOK);
    connect(m_pUi->storno, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgVyberKnihy::~CDlgVyberKnihy() = default;

int CDlgVyberKnihy::exec() {
    if (!Napln()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool CDlgVyberKnihy::Napln() {
    m_strKod.clear();
    m_nIdKnihy = -1;
    const QString strVyzva = m_strVyzva.trimmed();
    if (strVyzva.isEmpty() || m_strSQL.trimmed().isEmpty()) {
        return false;
    }
    m_pUi->vyzva->setText(strVyzva);

    CRazenySeznam* pSeznam = m_pUi->seznam;
    int nChyba = 0;
    {
        CCekaciKurzor kurzor;
        try {
            std::vector<SRadekKnihy> radky;
            CSetKnihy knihy(Aplikace()->m_pDB);
            knihy.Open(m_strSQL);
            for (; !knihy.IsEOF(); knihy.MoveNext()) {
                radky.push_back(
                    {knihy.m_KOD, knihy.m_NAZEV, knihy.m_AUTOR, knihy.m_ID_KNIHY_KNIHY});
            }
            knihy.Close();
            // Each row of the query goes to the top of the list: the list shows them in
            // reverse.
            pSeznam->setRowCount(static_cast<int>(radky.size()));
            int nRadek = pSeznam->rowCount();
            for (const SRadekKnihy& kniha : radky) {
                --nRadek;
                QTableWidgetItem* pKod = CRazenySeznam::Bunka(kniha.strKod);
                pKod->setData(Qt::UserRole, kniha.nId);
                pSeznam->setItem(nRadek, 0, pKod);
                pSeznam->setItem(nRadek, 1, CRazenySeznam::Bunka(kniha.strNazev));
                pSeznam->setItem(nRadek, 2, CRazenySeznam::Bunka(kniha.strAutor));
            }
        } catch (const CDatabazovaChyba&) {
            nChyba = 34;
        } catch (const std::bad_alloc&) {
            pSeznam->setRowCount(0);
            nChyba = 49;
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

void CDlgVyberKnihy::NaOK() {
    const int nRadek = m_pUi->seznam->VybranyRadek();
    if (nRadek < 0) {
        ZRMessageBox(QString(),
                     QStringLiteral("Musíte zvolit ze seznamu nějakou knihu!\nPokud chcete akci "
                                    "stronovat, stiskněte storno."),
                     ZPRAVA_VAROVANI, TLACITKA_OK);
        return;
    }
    const QTableWidgetItem* pKod = m_pUi->seznam->item(nRadek, 0);
    m_strKod = pKod->text();
    m_nIdKnihy = pKod->data(Qt::UserRole).toInt();
    accept();
}

// A double click anywhere in the list takes the selected book; with none selected it does
// nothing (no warning).
bool CDlgVyberKnihy::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pUi->seznam->viewport() && pUdalost->type() == QEvent::MouseButtonDblClick &&
        m_pUi->seznam->VybranyRadek() >= 0) {
        NaOK();
        return true;
    }
    return QDialog::eventFilter(pObjekt, pUdalost);
}
