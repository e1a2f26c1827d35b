#include "desk/DlgVyberZeSeznamu.h"

#include "app/Napoveda.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/xShadeButton.h"
#include "data/DatabazovaChyba.h"
#include "desk/RazenySeznam.h"

#include <QShortcut>
#include <new>

namespace {

constexpr int nIkonaOK = 142;
constexpr int nIkonaStorno = 143;
constexpr int nKontextNapovedy = 1;

} // namespace

CDlgVyberZeSeznamu::CDlgVyberZeSeznamu(QWidget* pParent)
    : QDialog(pParent) {
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

void CDlgVyberZeSeznamu::Pripoj(CxShadeButton* pOK, CxShadeButton* pStorno,
                                CRazenySeznam* pSeznam) {
    m_pSeznam = pSeznam;
    pOK->SetIcon(nIkonaOK, CxShadeButton::BS_LEFT);
    pStorno->SetIcon(nIkonaStorno, CxShadeButton::BS_LEFT);
    pOK->SetShade(0, 0, 10, 0, 0);
    pStorno->SetShade(0, 0, 10, 0, 0);
    connect(pStorno, &QPushButton::clicked, this, &QDialog::reject);
}

int CDlgVyberZeSeznamu::exec() {
    if (!Napln()) {
        setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

bool CDlgVyberZeSeznamu::NaplnSeznam(const std::function<std::vector<SRadek>()>& fnCti,
                                     int nChybaDatabaze, int nChybaPameti) {
    int nChyba = 0;
    {
        CCekaciKurzor kurzor;
        try {
            const std::vector<SRadek> radky = fnCti();
            m_pSeznam->setRowCount(static_cast<int>(radky.size()));
            int nRadek = m_pSeznam->rowCount();
            for (const SRadek& radek : radky) {
                --nRadek;
                QTableWidgetItem* pPrvni = CRazenySeznam::Bunka(radek.strPrvni);
                pPrvni->setData(Qt::UserRole, radek.nId);
                m_pSeznam->setItem(nRadek, 0, pPrvni);
                m_pSeznam->setItem(nRadek, 1, CRazenySeznam::Bunka(radek.strDruhy));
                m_pSeznam->setItem(nRadek, 2, CRazenySeznam::Bunka(radek.strTreti));
            }
        } catch (const CDatabazovaChyba&) {
            nChyba = nChybaDatabaze;
        } catch (const std::bad_alloc&) {
            nChyba = nChybaPameti;
        }
    }
    if (nChyba != 0) {
        m_pSeznam->setRowCount(0);
        CZprava(nChyba).Zobraz();
        return false;
    }
    if (m_pSeznam->rowCount() > 0) {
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
