/*
 * Fills the shared period list with returns of books. The constructor builds the form, sets three
 * columns and hands the controls to the base class, and Nalistuj turns what the database holds for
 * the two dates into rows of that shape.
 */
#include "reports/DlgSeznamVraceni.h"

#include "common/Datum.h"
#include "operace/ProtokolyObdobi.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgSeznamVraceni.h"

#include <utility>

using EObsah = CSeznamProtokolu::EObsah;

CDlgSeznamVraceni::CDlgSeznamVraceni(CSluzby& sluzby, QWidget* pParent)
    : CDlgSeznamProtokolu(pParent, 117, 118)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgSeznamVraceni>()) {
    m_pUi->setupUi(this);
    m_pUi->m_pSeznam->NastavSloupce({
        {QStringLiteral("Čís. vrácení"), 130, EObsah::Cislo},
        {QStringLiteral("Datum vrácení"), 130, EObsah::Datum, Qt::AlignRight},
        {QStringLiteral("Počet knih"), 130, EObsah::Cislo, Qt::AlignRight},
    });
    Pripoj({m_pUi->m_pOd, m_pUi->m_pDo, m_pUi->m_pZobrazit, m_pUi->m_pSeznam, m_pUi->m_pOk,
            m_pUi->m_pStorno});
}

CDlgSeznamVraceni::~CDlgSeznamVraceni() = default;

int CDlgSeznamVraceni::Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) {
    QList<SVraceniObdobi> vraceni;
    // A result other than 0 is the number of a message. It is passed on before a row is appended,
    // so radky stays as it came.
    if (const int nZprava = NactiVraceniObdobi(m_sluzby.Databaze(), nOd, nDo, vraceni)) {
        return nZprava;
    }
    for (const SVraceniObdobi& radek : std::as_const(vraceni)) {
        // The cells follow the column order set in the constructor, each with its text and its raw
        // value.
        radky.append({{{QString::number(radek.nCislo), radek.nCislo},
                       {CisloNaText(radek.nDatum), radek.nDatum},
                       {QString::number(radek.nKnih), radek.nKnih}},
                      radek.nCislo});
    }
    return 0;
}
