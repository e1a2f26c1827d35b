#include "desk/DlgVyberKlienta.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "data/SetLide.h"
#include "ui_DlgVyberKlienta.h"

CDlgVyberKlienta::CDlgVyberKlienta(QWidget* pParent)
    : CDlgVyberZeSeznamu(pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberKlienta>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->ok, m_pUi->storno, m_pUi->seznam);
    m_pUi->seznam->NastavSirkySloupcu({159, 159, {144, CRazenySeznam::EObsah::Kod}});

    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgVyberKlienta::NaOK);
    connect(m_pUi->seznam, &QTableWidget::cellDoubleClicked, this,
            [this](int nRadek) { Vyber(nRadek); });
}

CDlgVyberKlienta::~CDlgVyberKlienta() = default;

bool CDlgVyberKlienta::Napln() {
    m_strKod.clear();
    m_nIndex = -1;
    // The surnames come descending: the list shows them ascending.
    return NaplnSeznam(
        [] {
            std::vector<SRadek> radky;
            CSetLide lide(Aplikace()->m_pDB);
            lide.Open(QStringLiteral(
                "SELECT * FROM LIDE WHERE LIDE.UKAZOVAT ORDER BY LIDE.PRIJMENI DESC"));
            for (; !lide.IsEOF(); lide.MoveNext()) {
                radky.push_back({lide.m_PRIJMENI, lide.m_JMENO, lide.m_KOD, lide.m_ID_LIDE_LIDE});
            }
            return radky;
        },
        18, 17);
}

void CDlgVyberKlienta::NaOK() {
    const int nRadek = VybranyRadek(TextZpravy(ETextZpravy::VarovaniBezKlienta));
    if (nRadek >= 0) {
        Vyber(nRadek);
    }
}

void CDlgVyberKlienta::Vyber(int nRadek) {
    m_strKod = m_pUi->seznam->item(nRadek, 2)->text();
    m_nIndex = nRadek;
    accept();
}
