/*
 * Lets the user choose a return of books. It gives the base class the reader for returns, the six
 * columns of the book list and the form's controls, and offers the period list of returns for
 * picking a number.
 */
#include "reports/DlgVyberVraceni.h"

#include "reports/DlgSeznamVraceni.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgVyberVraceni.h"

using EObsah = CSeznamProtokolu::EObsah;

CDlgVyberVraceni::CDlgVyberVraceni(CSluzby& sluzby, QWidget* pParent)
    : CDlgVyberProtokolu(sluzby, NactiTextyVraceni, pParent)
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
    // The last group takes the protocol's values by position: the first goes to the date field,
    // the second to the count.
    Pripoj({m_pUi->m_pCislo,
            m_pUi->m_pNacist,
            m_pUi->m_pNalistovat,
            m_pUi->m_pSeznam,
            m_pUi->m_pOk,
            m_pUi->m_pStorno,
            {m_pUi->m_pDatum, m_pUi->m_pPocet}});
}

CDlgVyberVraceni::~CDlgVyberVraceni() = default;

qint32 CDlgVyberVraceni::Nalistuj() {
    return CDlgSeznamVraceni(m_sluzby, this).Vyber();
}
