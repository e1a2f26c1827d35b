#include "registers/DlgSeznamKategorii.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/Seznam.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "registers/SeznamRadku.h"
#include "registers/VzhledRegistru.h"
#include "ui_DlgSeznamKategorii.h"

#include <new>

CDlgSeznamKategorii::CDlgSeznamKategorii(QWidget* pParent)
    : QDialog(pParent)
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
        QList<CSeznamRadku::SRadek> radky;
        CSetKategorie kategorie(Aplikace()->m_pDB);
        kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT"));
        for (; !kategorie.IsEOF(); kategorie.MoveNext()) {
            radky.append({{kategorie.m_NAZEV}, kategorie.m_ID_KATEGORIE_KATEGORIE});
        }
        seznam.Nastav(std::move(radky));
        seznam.sort(0);
    } catch (const CDatabazovaChyba&) {
        nZprava = 4;
    } catch (const std::bad_alloc&) {
        nZprava = 49;
    }
    if (nZprava != 0) {
        seznam.Vymaz();
        CZprava(nZprava).Zobraz();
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
