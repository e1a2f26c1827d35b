/*
 * Shows a read-only overview of category names, loaded anew on each exec. The rows are read, put
 * into the model and sorted before the dialog opens; on a failure the message appears and the
 * dialog does not.
 */
#include "registers/DlgSeznamKategorii.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/Seznam.h"
#include "operace/CteniKategorii.h"
#include "registers/SeznamRadku.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgSeznamKategorii.h"

#include <new>
#include <utility>

CDlgSeznamKategorii::CDlgSeznamKategorii(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgSeznamKategorii>())
    , m_pRadky(new CSeznamRadku({QStringLiteral("Název kategorie")}, this)) {
    m_pUi->setupUi(this);
    UpravTlacitko(m_pUi->ok, IKONA_OK);
    m_pUi->seznam->setModel(m_pRadky);
    m_pUi->seznam->NastavSirkySloupcu({396});
    PripojNapovedu(this, nNapovedaRegistru);
    connect(m_pUi->ok, &QPushButton::clicked, this, &QDialog::accept);
}

CDlgSeznamKategorii::~CDlgSeznamKategorii() = default;

int CDlgSeznamKategorii::exec() {
    CSeznamRadku& seznam = *m_pRadky;
    int nZprava = 0;
    try {
        CCekaciKurzor kurzor;
        QList<SKategorie> kategorie;
        nZprava = NactiKategorie(m_sluzby.Databaze(), kategorie);
        QList<CSeznamRadku::SRadek> radky;
        for (const SKategorie& polozka : std::as_const(kategorie)) {
            radky.append({{polozka.strNazev}, polozka.nId});
        }
        seznam.Nastav(std::move(radky));
        // Sorted in the model by its single column, once the rows are in place, so the row
        // selected below is the first in the displayed order.
        seznam.sort(0);
    } catch (const std::bad_alloc&) {
        nZprava = 49;
    }
    if (nZprava != 0) {
        // Rows are set even when the read returned a message, so they are removed here.
        seznam.Vymaz();
        CZprava(nZprava).Zobraz();
        // QDialog::exec is not reached on this path, so the result is set by hand to match the
        // returned value.
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    if (seznam.rowCount() > 0) {
        m_pUi->seznam->VyberRadek(0);
        m_pUi->seznam->setFocus();
    } else {
        m_pUi->ok->setFocus();
    }
    return QDialog::exec();
}
