/*
 * Lists the records of a period and returns the number of the one chosen. A derived dialog passes
 * its controls to Pripoj() before use, and Nalistuj() supplies the rows. Zobraz() checks both
 * dates, loads and fills the list; a choice made by OK or by double click puts the row's number
 * into m_nCislo, which Vyber() returns.
 */
#include "reports/DlgSeznamProtokolu.h"

#include "common/Datum.h"
#include "common/Hodiny.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "sluzby/Napoveda.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QShortcut>

CDlgSeznamProtokolu::CDlgSeznamProtokolu(QWidget* pParent, int nZpravaNic, int nZpravaNevybrano)
    : QDialog(pParent)
    , m_nZpravaNic(nZpravaNic)
    , m_nZpravaNevybrano(nZpravaNevybrano) {
    new QShortcut(QKeySequence::HelpContents, this, this, [this] { OtevriNapovedu(8, this); });
}

CDlgSeznamProtokolu::~CDlgSeznamProtokolu() = default;

void CDlgSeznamProtokolu::Pripoj(const SOvladace& ovladace) {
    m_ovladace = ovladace;
    m_ovladace.pOk->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_ovladace.pStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    for (CZREdit* pPole : {m_ovladace.pOd, m_ovladace.pDo}) {
        pPole->SetResType(ZRE_DATE);
        pPole->setMaxLength(20);
        pPole->setText(DatumNaText(CHodiny::Dnes()));
    }
    connect(m_ovladace.pZobrazit, &QAbstractButton::clicked, this, [this] { Zobraz(); });
    connect(m_ovladace.pOk, &QAbstractButton::clicked, this, &CDlgSeznamProtokolu::accept);
    connect(m_ovladace.pStorno, &QAbstractButton::clicked, this, &CDlgSeznamProtokolu::reject);
    connect(m_ovladace.pSeznam, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) {
                m_nCislo = m_ovladace.pSeznam->Data(index.row());
                // Calls the base version directly: the clicked row is already known, so the
                // selection check in accept() is not needed.
                QDialog::accept();
            });
}

qint32 CDlgSeznamProtokolu::Vyber() {
    // The -1 on cancel does not depend on m_nCislo, which may still hold an earlier number.
    return exec() == QDialog::Accepted ? m_nCislo : -1;
}

bool CDlgSeznamProtokolu::PoleEnter(CZREdit* pPole) {
    if (pPole == m_ovladace.pDo) {
        Zobraz();
        return true;
    }
    // Enter in "od" would reach the dialog's OK before anything is listed; it moves on to
    // "do", whose Enter lists the period.
    if (pPole == m_ovladace.pOd) {
        m_ovladace.pDo->setFocus();
        m_ovladace.pDo->selectAll();
        return true;
    }
    return false;
}

void CDlgSeznamProtokolu::Vymaz() {
    m_ovladace.pSeznam->Vyprazdni();
    m_nCislo = -1;
    m_ovladace.pOd->setText(DatumNaText(CHodiny::Dnes()));
    m_ovladace.pDo->setText(DatumNaText(CHodiny::Dnes()));
}

bool CDlgSeznamProtokolu::PrectiDatum(CZREdit* pPole, qint32& nDatum) {
    QDate datum;
    if (!pPole->GetAsOleDate(datum)) {
        CZprava(114).Zobraz();
        pPole->setFocus();
        return false;
    }
    nDatum = DatumNaCislo(datum);
    return true;
}

void CDlgSeznamProtokolu::Zobraz() {
    // Emptied before the checks, so that rows of an earlier period never stay beside dates that
    // were refused.
    m_ovladace.pSeznam->Vyprazdni();
    // The cleaned text is put back into the fields, because the test for empty fields below reads
    // them again.
    m_ovladace.pOd->setText(Vycisti(m_ovladace.pOd->text()));
    m_ovladace.pDo->setText(Vycisti(m_ovladace.pDo->text()));
    if (m_ovladace.pOd->text().isEmpty() || m_ovladace.pDo->text().isEmpty()) {
        CZprava(112).Zobraz();
        (m_ovladace.pOd->text().isEmpty() ? m_ovladace.pOd : m_ovladace.pDo)->setFocus();
        return;
    }
    qint32 nOd = 0;
    qint32 nDo = 0;
    // The second date is not read when the first one fails, so one message appears at a time.
    if (!PrectiDatum(m_ovladace.pOd, nOd) || !PrectiDatum(m_ovladace.pDo, nDo)) {
        return;
    }

    QList<SRadek> radky;
    int nZprava = 0;
    {
        // The cursor lives in this block so that it is gone before a message appears.
        CCekaciKurzor kurzor;
        nZprava = Nalistuj(nOd, nDo, radky);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        // An empty period keeps its dates; a failed load starts over from today.
        if (nZprava != m_nZpravaNic) {
            Vymaz();
        }
        m_ovladace.pOd->setFocus();
        return;
    }
    // Adds the rows from last to first: a result of 3, 4, 5 goes into the list as 5, 4, 3.
    for (auto it = radky.crbegin(); it != radky.crend(); ++it) {
        m_ovladace.pSeznam->PridejRadek(it->bunky, it->nCislo);
    }
    // Selecting a row at once lets OK work without a further click.
    m_ovladace.pSeznam->VyberRadek(0);
    m_ovladace.pSeznam->setFocus();
}

// Closes the dialog only with a row selected, so an accepted dialog has a number in m_nCislo.
// Otherwise the focus goes to the step still missing: the list when it has rows, the first date
// when it is empty.
void CDlgSeznamProtokolu::accept() {
    CSeznamProtokolu* pSeznam = m_ovladace.pSeznam;
    const int nRadek = pSeznam->VybranyRadek();
    if (nRadek >= 0) {
        m_nCislo = pSeznam->Data(nRadek);
        QDialog::accept();
        return;
    }
    CZprava(m_nZpravaNevybrano).Zobraz();
    if (pSeznam->PocetRadku() > 0) {
        pSeznam->setFocus();
    } else {
        m_ovladace.pOd->setFocus();
    }
}
