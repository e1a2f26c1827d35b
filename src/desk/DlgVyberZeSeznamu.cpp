/*
 * Runs the common course of a lookup dialog around one CModelDotazu. A derived constructor sets up
 * its form and calls Pripoj(); exec() then calls the derived Napln(), which loads the model
 * through NaplnSeznam(), and opens the dialog only on success. Typing in the search field goes to
 * Zuz(), which narrows the loaded rows and selects the first. done() empties the model whether the
 * dialog is accepted or rejected, so a result must be read from it before accept().
 */
#include "desk/DlgVyberZeSeznamu.h"

#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Seznam.h"
#include "controls/xShadeButton.h"
#include "data/DatabazovaChyba.h"
#include "desk/ModelDotazu.h"
#include "sluzby/Napoveda.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <new>

namespace {

constexpr int nIkonaOK = 142;
constexpr int nIkonaStorno = 143;
constexpr int nKontextNapovedy = 1;

} // namespace

CDlgVyberZeSeznamu::CDlgVyberZeSeznamu(QWidget* pParent)
    : QDialog(pParent)
    , m_pModel(new CModelDotazu(this)) {
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

void CDlgVyberZeSeznamu::Pripoj(CxShadeButton* pOK, CxShadeButton* pStorno, CSeznam* pSeznam,
                                QLineEdit* pHledat, const QStringList& hledaneSloupce) {
    m_pSeznam = pSeznam;
    pSeznam->setModel(m_pModel);
    m_pOK = pOK;
    m_pHledat = pHledat;
    m_hledaneSloupce = hledaneSloupce;
    // textEdited reports typing but not changes made by code, so the clear() in NaplnSeznam() does
    // not start a narrowing.
    connect(pHledat, &QLineEdit::textEdited, this, &CDlgVyberZeSeznamu::Zuz);
    pHledat->installEventFilter(this);
    pOK->SetIcon(nIkonaOK, CxShadeButton::BS_LEFT);
    pStorno->SetIcon(nIkonaStorno, CxShadeButton::BS_LEFT);
    pOK->SetShade(0, 0, 10, 0, 0);
    pStorno->SetShade(0, 0, 10, 0, 0);
    connect(pStorno, &QPushButton::clicked, this, &QDialog::reject);
}

int CDlgVyberZeSeznamu::exec() {
    // A failed fill returns here without passing through done(); NaplnSeznam() has then emptied
    // the model itself.
    if (!Napln()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

void CDlgVyberZeSeznamu::done(int nVysledek) {
    m_pModel->Vyprazdni();
    QDialog::done(nVysledek);
}

bool CDlgVyberZeSeznamu::NaplnSeznam(const std::function<void()>& fnNapln, int nChybaDatabaze,
                                     int nChybaPameti) {
    // Kept for Zuz(), which reports its failures with the same two messages.
    m_nChybaDatabaze = nChybaDatabaze;
    m_nChybaPameti = nChybaPameti;
    m_pHledat->clear();
    int nChyba = 0;
    {
        // The block ends the life of the wait cursor before the message below is shown.
        CCekaciKurzor kurzor;
        try {
            fnNapln();
        } catch (const CDatabazovaChyba&) {
            nChyba = nChybaDatabaze;
        } catch (const std::bad_alloc&) {
            nChyba = nChybaPameti;
        }
    }
    if (nChyba != 0) {
        m_pModel->Vyprazdni();
        CZprava(nChyba).Zobraz();
        return false;
    }
    if (m_pSeznam->PocetRadku() > 0) {
        m_pSeznam->VyberRadek(0);
    }
    m_pSeznam->setFocus();
    return true;
}

int CDlgVyberZeSeznamu::VybranyRadek(const QString& strVarovani) const {
    const int nRadek = m_pSeznam->VybranyRadek();
    if (nRadek < 0) {
        ZRMessageBox(QString(), strVarovani, ZPRAVA_VAROVANI, TLACITKA_OK);
    }
    return nRadek;
}

void CDlgVyberZeSeznamu::Zuz(const QString& strText) {
    int nChyba = 0;
    {
        CCekaciKurzor kurzor;
        try {
            // The model replaces its rows after its query has succeeded, so a failed query leaves
            // the list as it was.
            m_pModel->Zuz(m_hledaneSloupce, strText);
        } catch (const CDatabazovaChyba&) {
            nChyba = m_nChybaDatabaze;
        } catch (const std::bad_alloc&) {
            nChyba = m_nChybaPameti;
        }
    }
    if (nChyba != 0) {
        CZprava(nChyba).Zobraz();
        return;
    }
    // The new rows come with a model reset, which clears the selection; selecting the first match
    // lets Enter take it at once.
    if (m_pSeznam->PocetRadku() > 0) {
        m_pSeznam->VyberRadek(0);
    }
}

// Down leaves the field for the list; Enter takes the selected row, or the only one left, as
// "OK" does.
bool CDlgVyberZeSeznamu::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pHledat && pUdalost->type() == QEvent::KeyPress) {
        const int nKlavesa = static_cast<QKeyEvent*>(pUdalost)->key();
        if (nKlavesa == Qt::Key_Down) {
            m_pSeznam->setFocus();
            return true;
        }
        if (nKlavesa == Qt::Key_Return || nKlavesa == Qt::Key_Enter) {
            if (m_pSeznam->VybranyRadek() < 0 && m_pSeznam->PocetRadku() == 1) {
                m_pSeznam->VyberRadek(0);
            }
            // Going through the button runs the derived dialog's own handler, including its
            // warning when no row is selected.
            m_pOK->click();
            return true;
        }
    }
    return QDialog::eventFilter(pObjekt, pUdalost);
}
