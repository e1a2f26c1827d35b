/*
 * Lists clients with their code and names and opens the details of a chosen one. Napln loads the
 * rows before the dialog is shown, and a failure ends exec with a message instead. Enter in the
 * list and a double click both go through PozadejDetail, which defers the opening to OtevriDetail
 * by a queued call.
 */
#include "registers/DlgSeznamKlientu.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/Seznam.h"
#include "operace/CteniKlientu.h"
#include "registers/DlgDetailKlienta.h"
#include "registers/SeznamRadku.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgSeznamKlientu.h"

#include <new>
#include <utility>

namespace {

constexpr int nChybaPameti = 49;

} // namespace

CDlgSeznamKlientu::CDlgSeznamKlientu(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgSeznamKlientu>())
    , m_pRadky(new CSeznamRadku(
          {QStringLiteral("Kód"), QStringLiteral("Jméno"), QStringLiteral("Příjmení")}, this)) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->ok, IKONA_OK);
    CSeznam* pSeznam = m_pUi->seznam;
    pSeznam->setModel(m_pRadky);
    pSeznam->NastavSirkySloupcu({{76, CSeznam::EObsah::Kod}, 160, 160});
    // Enter in the list opens the details of the selected row instead of closing the dialog.
    pSeznam->PotvrzujEnterem(true);
    PripojNapovedu(this, nNapovedaRegistru);
    connect(m_pUi->ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(pSeznam, &CSeznam::RadekPotvrzen, this, &CDlgSeznamKlientu::PozadejDetail);
    connect(pSeznam, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) { PozadejDetail(index.row()); });
}

CDlgSeznamKlientu::~CDlgSeznamKlientu() = default;

int CDlgSeznamKlientu::exec() {
    if (const int nZprava = Napln()) {
        CZprava(nZprava).Zobraz();
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    CSeznam* pSeznam = m_pUi->seznam;
    if (pSeznam->PocetRadku() > 0) {
        pSeznam->VyberRadek(0);
        pSeznam->setFocus();
    } else {
        m_pUi->ok->setFocus();
    }
    return QDialog::exec();
}

int CDlgSeznamKlientu::Napln() {
    CSeznamRadku& seznam = *m_pRadky;
    // The cursor object lives until the method returns, so it is gone before exec shows a message.
    CCekaciKurzor kurzor;
    try {
        QList<SKlient> klienti;
        const int nZprava = NactiKlienty(m_sluzby.Databaze(), klienti);
        QList<CSeznamRadku::SRadek> radky;
        for (const SKlient& klient : std::as_const(klienti)) {
            radky.append({{klient.strKod, klient.strJmeno, klient.strPrijmeni}, klient.nId});
        }
        seznam.Nastav(std::move(radky));
        // The rows are set whatever the read returned; exec decides by this number whether the
        // dialog opens.
        return nZprava;
    } catch (const std::bad_alloc&) {
        seznam.Vymaz();
        return nChybaPameti;
    }
}

void CDlgSeznamKlientu::PozadejDetail(int nRadek) {
    // An invalid model index has row -1, so it ends here.
    if (nRadek < 0) {
        return;
    }
    // Queued, so the modal detail opens after the list has finished handling its key or mouse
    // event. The method is looked up by name at run time: it must stay invokable, and a rename has
    // to change this string too.
    QMetaObject::invokeMethod(this, "OtevriDetail", Qt::QueuedConnection, Q_ARG(int, nRadek));
}

void CDlgSeznamKlientu::OtevriDetail(int nRadek) {
    const CSeznamRadku& seznam = *m_pRadky;
    // The call arrives later than the request, so the row is checked against the current count:
    // with 3 rows, only 0 to 2 open a detail.
    if (nRadek < 0 || nRadek >= seznam.rowCount()) {
        return;
    }
    CDlgDetailKlienta detail(m_sluzby, this);
    // Has to be set before exec, which returns only when the detail is closed.
    detail.m_nIdKlienta = seznam.Radek(nRadek).nId;
    detail.exec();
}
