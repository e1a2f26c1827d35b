/*
 * Shows the stored data of one client in a dialog. The caller sets m_nIdKlienta and then calls
 * exec, which reads the client, fills the fields and only then opens the window. A failed read
 * ends in a message and Rejected.
 */
#include "registers/DlgDetailKlienta.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "operace/CteniKlientu.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgDetailKlienta.h"

CDlgDetailKlienta::CDlgDetailKlienta(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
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
    SUdajeKlienta udaje;
    int nZprava = 0;
    {
        // The inner block ends the wait cursor before a message or the dialog appears.
        CCekaciKurzor kurzor;
        nZprava = NactiDetailKlienta(m_sluzby.Databaze(), m_nIdKlienta, udaje);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    ui.kod->setText(udaje.strKod);
    ui.jmeno->setText(udaje.strJmeno);
    ui.prijmeni->setText(udaje.strPrijmeni);
    ui.doklad->setText(udaje.strDoklad);
    ui.narozeni->setText(udaje.strNarozeni);
    ui.adresa->setPlainText(udaje.strAdresa);
    ui.funkce->setText(udaje.strFunkce);
    // setText leaves the cursor at the end, so a long text would show its tail; position 0 brings
    // its beginning into view.
    for (QLineEdit* pPole : findChildren<QLineEdit*>()) {
        pPole->setCursorPosition(0);
    }
    ui.ok->setFocus();
    return QDialog::exec();
}
