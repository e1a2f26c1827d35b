/*
 * Shows the books found by the caller's m_strSQL under the prompt m_strVyzva and returns the
 * chosen one in m_strKod and m_nIdKnihy. OK, Enter in the search field and a double click all end
 * in NaOK(), which closes the dialog only with a row selected.
 */
#include "desk/DlgVyberKnihy.h"

#include "common/Zpravy.h"
#include "controls/Seznam.h"
#include "desk/ModelDotazu.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgVyberKnihy.h"

CDlgVyberKnihy::CDlgVyberKnihy(CSluzby& sluzby, QWidget* pParent)
    : CDlgVyberZeSeznamu(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgVyberKnihy>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->ok, m_pUi->storno, m_pUi->seznam, m_pUi->hledat,
           {QStringLiteral("KOD"), QStringLiteral("NAZEV"), QStringLiteral("AUTOR")});
    // The last argument is no visible column: the model keeps its value with each row, and NaOK()
    // takes it by Data() as the identifier, while column 0 gives the code.
    Model().NastavSloupce(QStringLiteral("KNIHY"),
                          {{QStringLiteral("Kód"), QStringLiteral("KOD")},
                           {QStringLiteral("Název"), QStringLiteral("NAZEV")},
                           {QStringLiteral("Autor"), QStringLiteral("AUTOR")}},
                          QStringLiteral("ID_KNIHY_KNIHY"));
    m_pUi->seznam->NastavSirkySloupcu({{62, CSeznam::EObsah::Kod}, 200, 200});
    // Mouse events of an item view arrive at its viewport, so the filter is installed there and
    // not on the list itself.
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
    // The callers ask for descending codes: the list shows them ascending.
    return NaplnSeznam([this] { Model().Napln(&m_sluzby.Databaze(), m_strSQL, {}, true); }, 34, 49);
}

void CDlgVyberKnihy::NaOK() {
    const int nRadek = VybranyRadek(TextZpravy(ETextZpravy::VarovaniBezKnihy));
    if (nRadek < 0) {
        return;
    }
    // Both values are read before accept(), whose done() empties the model.
    m_strKod = Model().Text(nRadek, 0);
    m_nIdKnihy = Model().Data(nRadek).toInt();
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
