#include "desk/DlgVyberKnihy.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "data/SetKnihy.h"
#include "ui_DlgVyberKnihy.h"

CDlgVyberKnihy::CDlgVyberKnihy(QWidget* pParent)
    : CDlgVyberZeSeznamu(pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberKnihy>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->ok, m_pUi->storno, m_pUi->seznam);
    m_pUi->seznam->NastavSirkySloupcu({{62, CRazenySeznam::EObsah::Kod}, 200, 200});
    m_pUi->seznam->viewport()->installEventFilter(this);

    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgVyberKnihy::NaOK);
}

CDlgVyberKnihy::~CDlgVyberKnihy() = default;

bool CDlgVyberKnihy::Napln() {
    m_strKod.clear();
    m_nIdKnihy = -1;
    const QString strVyzva = m_strVyzva.trimmed();
    if (strVyzva.isEmpty() || m_strSQL.trimmed().isEmpty()) {
        return false;
    }
    m_pUi->vyzva->setText(strVyzva);
    return NaplnSeznam(
        [this] {
            std::vector<SRadek> radky;
            CSetKnihy knihy(Aplikace()->m_pDB);
            knihy.Open(m_strSQL);
            for (; !knihy.IsEOF(); knihy.MoveNext()) {
                radky.push_back(
                    {knihy.m_KOD, knihy.m_NAZEV, knihy.m_AUTOR, knihy.m_ID_KNIHY_KNIHY});
            }
            return radky;
        },
        34, 49);
}

void CDlgVyberKnihy::NaOK() {
    const int nRadek = VybranyRadek(TextZpravy(ETextZpravy::VarovaniBezKnihy));
    if (nRadek < 0) {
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
    return CDlgVyberZeSeznamu::eventFilter(pObjekt, pUdalost);
}
