#include "reports/DlgVyberVraceni.h"

#include "common/Datum.h"
#include "operace/ObsahVraceni.h"
#include "reports/DlgSeznamVraceni.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgVyberVraceni.h"

using EObsah = CSeznamProtokolu::EObsah;

CDlgVyberVraceni::CDlgVyberVraceni(CSluzby& sluzby, QWidget* pParent)
    : CDlgVyberProtokolu(sluzby, pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberVraceni>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Kód knihy"), 60, EObsah::Kod},
        {QStringLiteral("Název knihy"), 114, EObsah::Text},
        {QStringLiteral("Kód klienta"), 65, EObsah::Kod},
        {QStringLiteral("Jméno klienta"), 90, EObsah::Text},
        {QStringLiteral("Datum půjčky"), 80, EObsah::Datum, Qt::AlignRight},
        {QStringLiteral("Prodlení"), 53, EObsah::Cislo, Qt::AlignRight},
    });
    Pripoj({m_pUi->m_pCislo, m_pUi->m_pNacist, m_pUi->m_pNalistovat, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgVyberVraceni::~CDlgVyberVraceni() = default;

ENacteniProtokolu CDlgVyberVraceni::Zobraz(qint32 nCislo) {
    SObsahVraceni obsah;
    const ENacteniProtokolu vysledek = NactiVraceni(m_sluzby.Databaze(), nCislo, obsah);
    if (vysledek != ENacteniProtokolu::Nacteno) {
        return vysledek;
    }
    for (const SKnihaVraceni& kniha : std::as_const(obsah.knihy)) {
        m_pUi->m_pSeznam->PridejRadek({{kniha.strKod},
                                       {kniha.strNazev},
                                       {kniha.strKodKlienta},
                                       {kniha.strJmenoKlienta},
                                       {CisloNaText(kniha.nDatumPujcky), kniha.nDatumPujcky},
                                       {ProdleniNaText(kniha.nProdleni), kniha.nProdleni}},
                                      kniha.nIdKnihy);
    }
    m_pUi->m_pDatum->setText(CisloNaText(obsah.nDatumVraceni));
    m_pUi->m_pPocet->setText(QString::number(obsah.knihy.size()));
    return ENacteniProtokolu::Nacteno;
}

void CDlgVyberVraceni::VymazTexty() {
    m_pUi->m_pDatum->clear();
    m_pUi->m_pPocet->clear();
}

qint32 CDlgVyberVraceni::Nalistuj() {
    return CDlgSeznamVraceni(m_sluzby, this).Vyber();
}
