/*
 * Collects the data of a new client and hands them over in m_udaje. NaOK works on a local copy:
 * the field group checks it first, then the database is asked about the code, and a failure of
 * either keeps the dialog open and m_udaje untouched.
 */
#include "registers/DlgNovyKlient.h"

#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "operace/ZmenyKlientu.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgNovyKlient.h"

CDlgNovyKlient::CDlgNovyKlient(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgNovyKlient>()) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->ok, IKONA_OK);
    UpravTlacitko(m_pUi->storno, IKONA_STORNO);
    m_pUi->poleKlienta->NastavHistorii(&m_sluzby.HistoriePoli());
    PripojNapovedu(this, nNapovedaRegistru);
    connect(m_pUi->ok, &QPushButton::clicked, this, &CDlgNovyKlient::NaOK);
    connect(m_pUi->storno, &QPushButton::clicked, this, &QDialog::reject);
    m_pUi->poleKlienta->ZamerKod();
}

CDlgNovyKlient::~CDlgNovyKlient() = default;

void CDlgNovyKlient::NaOK() {
    CPoleKlienta& pole = *m_pUi->poleKlienta;
    SUdajeKlienta udaje = pole.Vezmi();
    if (!pole.Zkontroluj(udaje)) {
        return;
    }
    if (const int nZprava = StavKoduKlienta(m_sluzby.Databaze(), udaje.strKod)) {
        CZprava(nZprava).Zobraz();
        pole.ZamerKod();
        return;
    }
    // Computed on the local copy before it is stored, so m_udaje does not receive checked data
    // without their flags.
    udaje.SpoctiPritomnost();
    m_udaje = udaje;
    accept();
}
