/*
 * Lets the user choose a loan of books. It gives the base class the reader for loans, the four
 * columns of the book list and the form's controls, and offers the period list of loans for
 * picking a number.
 */
#include "reports/DlgVyberVypujcky.h"

#include "reports/DlgSeznamVypujcek.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgVyberVypujcky.h"

using EObsah = CSeznamProtokolu::EObsah;

CDlgVyberVypujcky::CDlgVyberVypujcky(CSluzby& sluzby, QWidget* pParent)
    : CDlgVyberProtokolu(sluzby, NactiTextyVypujcky, pParent)
    , m_pUi(std::make_unique<Ui::CDlgVyberVypujcky>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Kód"), 70, EObsah::Kod},
        {QStringLiteral("Název"), 150, EObsah::Text},
        {QStringLiteral("Autor"), 91, EObsah::Text},
        {QStringLiteral("Vrátit do"), 70, EObsah::Datum, Qt::AlignRight},
    });
    // The protocol's values fill the last group by position: client, date, count.
    Pripoj({m_pUi->m_pCislo,
            m_pUi->m_pNacist,
            m_pUi->m_pNalistovat,
            m_pUi->m_pSeznam,
            m_pUi->m_pOk,
            m_pUi->m_pStorno,
            {m_pUi->m_pKlient, m_pUi->m_pDatum, m_pUi->m_pPocet}});
}

CDlgVyberVypujcky::~CDlgVyberVypujcky() = default;

qint32 CDlgVyberVypujcky::Nalistuj() {
    return CDlgSeznamVypujcek(m_sluzby, this).Vyber();
}
