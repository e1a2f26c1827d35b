#include "settings/DlgVolbyNastaveni.h"

#include "app/Napoveda.h"
#include "common/Zpravy.h"
#include "controls/ZREdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

namespace {

constexpr int nKontextNapovedy = 4;
constexpr int nNejkratsiHeslo = 3;
constexpr int nNejdelsiHeslo = 16;

bool DelkaHeslaPlati(const QString& strHeslo) {
    return strHeslo.size() >= nNejkratsiHeslo && strHeslo.size() <= nNejdelsiHeslo;
}

void Chyba(int nZprava, QWidget* pPole) {
    CZprava(nZprava).Zobraz();
    pPole->setFocus();
}

} // namespace

CDlgVolbyNastaveni::CDlgVolbyNastaveni(QWidget* pParent)
    : QDialog(pParent)
    , m_pTiskPujcky(new QButtonGroup(this))
    , m_pTiskVraceni(new QButtonGroup(this)) {
    auto* pNapoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(pNapoveda, &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

void CDlgVolbyNastaveni::Pripoj(const SOvladace& ovladace) {
    m_ov = ovladace;
    for (int i = 0; i < 3; ++i) {
        m_pTiskPujcky->addButton(m_ov.apTiskPujcky[i], i);
        m_pTiskVraceni->addButton(m_ov.apTiskVraceni[i], i);
    }
    m_ov.pDny->SetResType(ZRE_INT);
    connect(m_ov.pOmezovat, &QRadioButton::clicked, this, [this] {
        PriDelceVypujcky();
        m_ov.pDny->setFocus();
    });
    connect(m_ov.pNeomezovat, &QRadioButton::clicked, this, &CDlgVolbyNastaveni::PriDelceVypujcky);
}

void CDlgVolbyNastaveni::PriDelceVypujcky() {
    const bool bOmezovat = m_ov.pOmezovat->isChecked();
    if (!bOmezovat) {
        m_ov.pDny->clear();
    }
    m_ov.pDny->setEnabled(bOmezovat);
}

void CDlgVolbyNastaveni::ZobrazVolby(const CNastaveni::SZakladniVolby& volby) {
    m_ov.pHesloPriStartu->setChecked(volby.bHesloPriStartu);
    m_ov.pZamykani->setChecked(volby.bZamykani);
    if (QAbstractButton* pTlacitko = m_pTiskPujcky->button(volby.nTiskPujcky)) {
        pTlacitko->setChecked(true);
    }
    if (QAbstractButton* pTlacitko = m_pTiskVraceni->button(volby.nTiskVraceni)) {
        pTlacitko->setChecked(true);
    }
    (volby.bNeomezovat ? m_ov.pNeomezovat : m_ov.pOmezovat)->setChecked(true);
    // Shown as the unsigned number it was always shown as, whatever a damaged file holds.
    m_ov.pDny->setText(QString::number(static_cast<quint32>(volby.nDnuVypujcky)));
    PriDelceVypujcky();
    (volby.nZobrazeniSestavy == 1 ? m_ov.pMaximalni : m_ov.pNormalni)->setChecked(true);
}

bool CDlgVolbyNastaveni::PrevezmiVolby(CNastaveni::SZakladniVolby& volby) {
    volby.bNeomezovat = m_ov.pNeomezovat->isChecked();
    volby.nDnuVypujcky = 0;
    if (!volby.bNeomezovat) {
        qint32 nDny = 0;
        if (!m_ov.pDny->GetAsLong(nDny) || nDny < 0) {
            Chyba(21, m_ov.pDny);
            return false;
        }
        volby.nDnuVypujcky = nDny;
    }
    volby.bHesloPriStartu = m_ov.pHesloPriStartu->isChecked();
    volby.bZamykani = m_ov.pZamykani->isChecked();
    volby.nTiskPujcky = static_cast<quint16>(m_pTiskPujcky->checkedId());
    volby.nTiskVraceni = static_cast<quint16>(m_pTiskVraceni->checkedId());
    volby.nZobrazeniSestavy = m_ov.pMaximalni->isChecked() ? 1 : 0;
    return true;
}

bool CDlgVolbyNastaveni::KontrolaNovehoHesla(const QString& strHeslo, const QString& strKopie) {
    if (strHeslo.isEmpty()) {
        Chyba(22, m_ov.pNoveHeslo);
        return false;
    }
    if (strKopie.isEmpty()) {
        Chyba(23, m_ov.pKopieHesla);
        return false;
    }
    if (!DelkaHeslaPlati(strHeslo)) {
        Chyba(25, m_ov.pNoveHeslo);
        return false;
    }
    if (!DelkaHeslaPlati(strKopie)) {
        Chyba(25, m_ov.pKopieHesla);
        return false;
    }
    if (strHeslo != strKopie) {
        Chyba(24, m_ov.pNoveHeslo);
        return false;
    }
    return true;
}

bool CDlgVolbyNastaveni::ZabezpeceniZapnuto() const {
    return m_ov.pHesloPriStartu->isChecked() || m_ov.pZamykani->isChecked();
}

void CDlgVolbyNastaveni::VymazNoveHeslo() {
    m_ov.pNoveHeslo->clear();
    m_ov.pKopieHesla->clear();
}
