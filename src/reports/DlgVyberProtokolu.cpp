/*
 * Runs the choice of one protocol by its number. The number comes from the field or from the
 * period list of the derived dialog, and both ways end in Nacti, which empties the display, checks
 * the number, loads the protocol and only then stores it in m_nCislo. A failed load shows a
 * message and clears everything, so accept can rely on m_nCislo. The derived constructor has to
 * call Pripoj before the dialog is used, because the other methods work through the controls
 * stored there.
 */
#include "reports/DlgVyberProtokolu.h"

#include "catalogue/DlgDetailKnihy.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "reports/SeznamProtokolu.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>

CDlgVyberProtokolu::CDlgVyberProtokolu(CSluzby& sluzby, FnNactiTextyProtokolu fnNacti,
                                       QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_fnNacti(fnNacti) {
    new QShortcut(QKeySequence::HelpContents, this, this, [this] { OtevriNapovedu(8, this); });
}

CDlgVyberProtokolu::~CDlgVyberProtokolu() = default;

void CDlgVyberProtokolu::Pripoj(const SOvladace& ovladace) {
    m_ovladace = ovladace;
    m_ovladace.pOk->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    m_ovladace.pStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    m_ovladace.pCislo->SetResType(ZRE_INT);
    m_ovladace.pCislo->setMaxLength(10);
    connect(m_ovladace.pNacist, &QAbstractButton::clicked, this, [this] { Nacti(); });
    connect(m_ovladace.pNalistovat, &QAbstractButton::clicked, this, [this] { Nalistovat(); });
    connect(m_ovladace.pOk, &QAbstractButton::clicked, this, &CDlgVyberProtokolu::accept);
    connect(m_ovladace.pStorno, &QAbstractButton::clicked, this, &CDlgVyberProtokolu::reject);
    // Opened from the event loop, not from inside the list's own double-click handling.
    connect(m_ovladace.pSeznam, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) {
                // Only the row number is queued, as a model index might no longer be valid when
                // the call runs. OtevriDetail checks the range again for the same reason.
                QMetaObject::invokeMethod(this, "OtevriDetail", Qt::QueuedConnection,
                                          Q_ARG(int, index.row()));
            });
}

bool CDlgVyberProtokolu::PoleEnter(CZREdit* pPole) {
    if (pPole != m_ovladace.pCislo) {
        return false;
    }
    Nacti();
    return true;
}

// Rows are added to those already listed, so the caller empties the list first. With a result
// other than Nacteno the controls are not touched.
ENacteniProtokolu CDlgVyberProtokolu::Zobraz(qint32 nCislo) {
    STextyProtokolu texty;
    const ENacteniProtokolu vysledek = m_fnNacti(m_sluzby.Databaze(), nCislo, texty);
    if (vysledek != ENacteniProtokolu::Nacteno) {
        return vysledek;
    }
    for (const STextyProtokolu::SRadek& radek : std::as_const(texty.radky)) {
        m_ovladace.pSeznam->PridejRadek(radek.bunky, radek.nIdKnihy);
    }
    // The values are matched to the fields by position, and value(i) gives an empty text when the
    // protocol has fewer values than there are fields.
    for (int i = 0; i < m_ovladace.texty.size(); ++i) {
        m_ovladace.texty.at(i)->setText(texty.hodnoty.value(i));
    }
    return ENacteniProtokolu::Nacteno;
}

void CDlgVyberProtokolu::VymazTexty() {
    for (QLineEdit* pText : std::as_const(m_ovladace.texty)) {
        pText->clear();
    }
}

void CDlgVyberProtokolu::Vymaz() {
    m_ovladace.pCislo->clear();
    VymazTexty();
    m_ovladace.pSeznam->Vyprazdni();
    m_nCislo = -1;
}

void CDlgVyberProtokolu::Nacti() {
    m_ovladace.pSeznam->Vyprazdni();
    VymazTexty();
    const QString strCislo = Vycisti(m_ovladace.pCislo->text());
    m_ovladace.pCislo->setText(strCislo);

    qint32 nCislo = 0;
    int nZprava = 0;
    if (strCislo.isEmpty()) {
        nZprava = 110;
    } else if (!m_ovladace.pCislo->GetAsLong(nCislo)) {
        nZprava = 111;
    } else {
        // The loading result comes back as a message number, with 0 for success.
        nZprava = NactiSeZpravou([&] { return Zobraz(nCislo); }, 111);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Vymaz();
        m_ovladace.pCislo->setFocus();
        return;
    }
    m_nCislo = nCislo;
    m_ovladace.pOk->setFocus();
}

void CDlgVyberProtokolu::Nalistovat() {
    const qint32 nCislo = Nalistuj();
    // A cancelled period list leaves the protocol loaded earlier as it is.
    if (nCislo == -1) {
        return;
    }
    m_ovladace.pCislo->setText(QString::number(nCislo));
    Nacti();
}

void CDlgVyberProtokolu::accept() {
    CSeznamProtokolu* pSeznam = m_ovladace.pSeznam;
    if (pSeznam->PocetRadku() == 0) {
        CZprava(110).Zobraz();
        m_ovladace.pCislo->setFocus();
        return;
    }
    if (pSeznam->hasFocus()) {
        const int nRadek = pSeznam->VybranyRadek();
        if (nRadek >= 0) {
            OtevriDetail(nRadek);
        }
        return;
    }
    if (m_nCislo != -1) {
        QDialog::accept();
    }
}

void CDlgVyberProtokolu::OtevriDetail(int nRadek) {
    CSeznamProtokolu* pSeznam = m_ovladace.pSeznam;
    if (nRadek < 0 || nRadek >= pSeznam->PocetRadku()) {
        return;
    }
    CDlgDetailKnihy detail(m_sluzby, this);
    detail.m_nIdKnihy = pSeznam->Data(nRadek);
    detail.exec();
    // With the focus back in the list, the next accept opens details again instead of closing the
    // dialog.
    pSeznam->setFocus();
}
