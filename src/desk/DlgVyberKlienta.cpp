/*
 * Fills a list of clients and hands the chosen one to the caller through m_strKod and m_nIndex.
 * exec() of the base class calls Napln(), which resets the choice and loads the rows; OK or a
 * double click then ends in Vyber(), which stores the choice and closes the dialog.
 */
#include "desk/DlgVyberKlienta.h"

#include "common/Zpravy.h"
#include "controls/Seznam.h"
#include "desk/ModelDotazu.h"
#include "operace/HledaniKlienta.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgVyberKlienta.h"

CDlgVyberKlienta::CDlgVyberKlienta(CSluzby& sluzby, QWidget* pParent)
    : CDlgVyberZeSeznamu(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgVyberKlienta>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->ok, m_pUi->storno, m_pUi->seznam, m_pUi->hledat,
           {QStringLiteral("KOD"), QStringLiteral("JMENO"), QStringLiteral("PRIJMENI")});
    // Vyber() reads the code as column 2, so the order of these columns must stay in step with it.
    Model().NastavSloupce(QStringLiteral("LIDE"),
                          {{QStringLiteral("Příjmení"), QStringLiteral("PRIJMENI")},
                           {QStringLiteral("Jméno"), QStringLiteral("JMENO")},
                           {QStringLiteral("Kód"), QStringLiteral("KOD")}});
    m_pUi->seznam->NastavSirkySloupcu({159, 159, {144, CSeznam::EObsah::Kod}});

    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgVyberKlienta::NaOK);
    connect(m_pUi->seznam, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { Vyber(index.row()); });
}

CDlgVyberKlienta::~CDlgVyberKlienta() = default;

bool CDlgVyberKlienta::Napln() {
    m_strKod.clear();
    m_nIndex = -1;
    // The surnames come descending: the list shows them ascending.
    return NaplnSeznam(
        [this] { Model().Napln(&m_sluzby.Databaze(), DotazKlientuKVyberu(), {}, true); }, 18, 17);
}

void CDlgVyberKlienta::NaOK() {
    const int nRadek = VybranyRadek(TextZpravy(ETextZpravy::VarovaniBezKlienta));
    if (nRadek >= 0) {
        Vyber(nRadek);
    }
}

void CDlgVyberKlienta::Vyber(int nRadek) {
    // The row is read before accept(), because accept() reaches done(), which empties the model.
    m_strKod = Model().Text(nRadek, 2);
    m_nIndex = nRadek;
    accept();
}
