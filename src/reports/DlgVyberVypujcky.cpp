#include "reports/DlgVyberVypujcky.h"

#include "common/Datum.h"
#include "operace/ObsahVypujcky.h"
#include "reports/DlgSeznamVypujcek.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgVyberVypujcky.h"

using EObsah = CSeznamProtokolu::EObsah;

CDlgVyberVypujcky::CDlgVyberVypujcky(CSluzby& sluzby, QWidget* pParent)
    : CDlgVyberProtokolu(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberVypujcky>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Kód"), 70, EObsah::Kod},
        {QStringLiteral("Název"), 150, EObsah::Text},
        {QStringLiteral("Autor"), 91, EObsah::Text},
        {QStringLiteral("Vrátit do"), 70, EObsah::Datum, Qt::AlignRight},
    });
    Pripoj({m_pUi->m_pCislo, m_pUi->m_pNacist, m_pUi->m_pNalistovat, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgVyberVypujcky::~CDlgVyberVypujcky() = default;

ENacteniProtokolu CDlgVyberVypujcky::Zobraz(qint32 nCislo) {
    SObsahVypujcky obsah;
    const ENacteniProtokolu vysledek = NactiVypujcku(m_sluzby.Databaze(), nCislo, obsah);
    if (vysledek != ENacteniProtokolu::Nacteno) {
        return vysledek;
    }
    for (const SKnihaVypujcky& kniha : std::as_const(obsah.knihy)) {
        m_pUi->m_pSeznam->PridejRadek({{kniha.strKod},
                                       {kniha.strNazev},
                                       {kniha.strAutor},
                                       {VratitDoNaText(kniha.nVratitDo), kniha.nVratitDo}},
                                      kniha.nIdKnihy);
    }
    m_pUi->m_pKlient->setText(obsah.strKlient);
    m_pUi->m_pDatum->setText(CisloNaText(obsah.nDatumPujcky));
    m_pUi->m_pPocet->setText(QString::number(obsah.knihy.size()));
    return ENacteniProtokolu::Nacteno;
}

void CDlgVyberVypujcky::VymazTexty() {
    m_pUi->m_pKlient->clear();
    m_pUi->m_pDatum->clear();
    m_pUi->m_pPocet->clear();
}

qint32 CDlgVyberVypujcky::Nalistuj() {
    return CDlgSeznamVypujcek(m_sluzby, this).Vyber();
}
