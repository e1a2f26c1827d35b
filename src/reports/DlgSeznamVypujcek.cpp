/*
 * Fills the shared period list with loans of books. The constructor builds the form, sets five
 * columns and hands the controls to the base class, and Nalistuj turns the loans between two dates
 * into rows, each tagged with its loan number.
 */
#include "reports/DlgSeznamVypujcek.h"

#include "common/Datum.h"
#include "operace/ProtokolyObdobi.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgSeznamVypujcek.h"

#include <utility>

using EObsah = CSeznamProtokolu::EObsah;

CDlgSeznamVypujcek::CDlgSeznamVypujcek(CSluzby& sluzby, QWidget* pParent)
    : CDlgSeznamProtokolu(pParent, 113, 115)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgSeznamVypujcek>()) {
    // The pointers in m_pUi are set by setupUi, so the columns and Pripoj have to come after it.
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Čís. výpůjčky"), 80, EObsah::Cislo},
        {QStringLiteral("Kód klienta"), 80, EObsah::Kod},
        {QStringLiteral("Jméno klienta"), 125, EObsah::Text},
        {QStringLiteral("Datum půjčky"), 80, EObsah::Datum, Qt::AlignRight},
        {QStringLiteral("Počet knih"), 70, EObsah::Cislo, Qt::AlignRight},
    });
    Pripoj({m_pUi->m_pOd, m_pUi->m_pDo, m_pUi->m_pZobrazit, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgSeznamVypujcek::~CDlgSeznamVypujcek() = default;

int CDlgSeznamVypujcek::Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) {
    QList<SVypujckaObdobi> vypujcky;
    if (const int nZprava = NactiVypujckyObdobi(m_sluzby.Databaze(), nOd, nDo, vypujcky)) {
        return nZprava;
    }
    for (const SVypujckaObdobi& vypujcka : std::as_const(vypujcky)) {
        // The cells must keep the order of the five columns above. The client's code and name are
        // given as text alone, while the number, date and count also carry their raw value.
        radky.append({{{QString::number(vypujcka.nCislo), vypujcka.nCislo},
                       {vypujcka.strKod},
                       {vypujcka.strKlient},
                       {CisloNaText(vypujcka.nDatum), vypujcka.nDatum},
                       {QString::number(vypujcka.nKnih), vypujcka.nKnih}},
                      vypujcka.nCislo});
    }
    return 0;
}
