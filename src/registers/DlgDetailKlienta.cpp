#include "registers/DlgDetailKlienta.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "data/DatabazovaChyba.h"
#include "data/SetLide.h"
#include "registers/VzhledRegistru.h"
#include "ui_DlgDetailKlienta.h"

CDlgDetailKlienta::CDlgDetailKlienta(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgDetailKlienta>()) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->ok, IKONA_OK);
    m_pUi->kod->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    PripojNapovedu(this, nNapovedaDetailu);
    connect(m_pUi->ok, &QPushButton::clicked, this, &QDialog::accept);
}

CDlgDetailKlienta::~CDlgDetailKlienta() = default;

int CDlgDetailKlienta::exec() {
    if (m_nIdKlienta == -1) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    Ui::CDlgDetailKlienta& ui = *m_pUi;
    try {
        CCekaciKurzor kurzor;
        CSetLide lide(Aplikace()->m_pDB);
        lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE LIDE.ID_LIDE_LIDE = ?"), {m_nIdKlienta});
        if (!lide.IsEOF()) {
            ui.kod->setText(lide.m_KOD);
            ui.jmeno->setText(lide.m_JMENO);
            ui.prijmeni->setText(lide.m_PRIJMENI);
            ui.doklad->setText(lide.m_IS_DOKLAD ? lide.m_DOKLAD : QString());
            ui.narozeni->setText(lide.m_IS_NAROZENI ? CisloNaText(lide.m_DATUM_NAROZENI)
                                                    : QString());
            ui.adresa->setPlainText(lide.m_IS_ADRESA ? lide.m_ADRESA : QString());
            ui.funkce->setText(lide.m_IS_FUNKCE ? lide.m_FUNKCE : QString());
        }
    } catch (const CDatabazovaChyba&) {
        CZprava(13).Zobraz();
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    for (QLineEdit* pPole : findChildren<QLineEdit*>()) {
        pPole->setCursorPosition(0);
    }
    ui.ok->setFocus();
    return QDialog::exec();
}
