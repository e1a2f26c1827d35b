/*
 * Moves the shared options between a derived dialog's controls and a SZakladniVolby. Pripoj has to
 * run first, since the other methods reach the controls through m_ov; ZobrazVolby then fills them
 * and PrevezmiVolby reads them back. The text the days field showed is remembered in between, so
 * that days nobody touched are not checked or rewritten. Checks that fail show a message, put the
 * focus on the field at fault and return false, which leaves the derived dialog to stay open.
 */
#include "settings/DlgVolbyNastaveni.h"

#include "common/Zpravy.h"
#include "controls/ZREdit.h"
#include "controls/ZastavkaSkupiny.h"
#include "sluzby/Napoveda.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>

namespace {

constexpr int nKontextNapovedy = 4;
constexpr int nNejkratsiHeslo = 3;
constexpr int nNejdelsiHeslo = 16;

// Both ends count: 3 and 16 characters pass, 2 and 17 do not.
bool DelkaHeslaPlati(const QString& strHeslo) {
    return strHeslo.size() >= nNejkratsiHeslo && strHeslo.size() <= nNejdelsiHeslo;
}

void Chyba(int nZprava, QWidget* pPole) {
    CZprava(nZprava).Zobraz();
    pPole->setFocus();
}

// A value that no option stands for (a record from elsewhere) leaves every option off.
void ZvolTlacitko(QButtonGroup* pSkupina, int nHodnota) {
    if (QAbstractButton* pTlacitko = pSkupina->button(nHodnota)) {
        pTlacitko->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted while the
    // buttons are cleared.
    pSkupina->setExclusive(false);
    for (QAbstractButton* pTlacitko : pSkupina->buttons()) {
        pTlacitko->setChecked(false);
    }
    pSkupina->setExclusive(true);
}

template <typename T>
void PrevezmiTlacitko(const QButtonGroup* pSkupina, T& nHodnota) {
    // checkedId() is -1 when no button is checked; nHodnota then keeps the odd value that
    // ZvolTlacitko could not show.
    if (pSkupina->checkedId() >= 0) {
        nHodnota = static_cast<T>(pSkupina->checkedId());
    }
}

} // namespace

CDlgVolbyNastaveni::CDlgVolbyNastaveni(QWidget* pParent)
    : QDialog(pParent)
    , m_pTiskPujcky(new QButtonGroup(this))
    , m_pTiskVraceni(new QButtonGroup(this))
    , m_pZobrazeni(new QButtonGroup(this)) {
    auto* pNapoveda = new QShortcut(QKeySequence::HelpContents, this);
    connect(pNapoveda, &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

void CDlgVolbyNastaveni::Pripoj(const SOvladace& ovladace) {
    m_ov = ovladace;
    // The button ids are the stored values themselves, so the order in the arrays matters: index 2
    // is stored as 2.
    for (int i = 0; i < 3; ++i) {
        m_pTiskPujcky->addButton(m_ov.apTiskPujcky[i], i);
        m_pTiskVraceni->addButton(m_ov.apTiskVraceni[i], i);
    }
    m_pZobrazeni->addButton(m_ov.pNormalni, 0);
    m_pZobrazeni->addButton(m_ov.pMaximalni, 1);
    m_ov.pDny->SetResType(ZRE_INT);
    // The days follow the option's state, however it was chosen; the focus follows the
    // operator's own choice only, not the options shown when the dialog opens.
    connect(m_ov.pOmezovat, &QRadioButton::toggled, this, &CDlgVolbyNastaveni::PriDelceVypujcky);
    connect(m_ov.pOmezovat, &QRadioButton::clicked, this, [this] { m_ov.pDny->setFocus(); });
    // This group gets no ids because nobody reads them; it makes the two options exclude each
    // other, and their state is read from the buttons.
    auto* pDelka = new QButtonGroup(this);
    pDelka->addButton(m_ov.pOmezovat);
    pDelka->addButton(m_ov.pNeomezovat);
    for (QButtonGroup* pSkupina : {m_pTiskPujcky, m_pTiskVraceni, pDelka, m_pZobrazeni}) {
        NastavZastavkuSkupiny(pSkupina);
    }
}

void CDlgVolbyNastaveni::PriDelceVypujcky() {
    const bool bOmezovat = m_ov.pOmezovat->isChecked();
    // Days typed before the switch are lost: choosing the limit again starts from an empty field,
    // which must be filled in.
    if (!bOmezovat) {
        m_ov.pDny->clear();
    }
    m_ov.pDny->setEnabled(bOmezovat);
}

void CDlgVolbyNastaveni::ZobrazVolby(const CNastaveni::SZakladniVolby& volby) {
    m_ov.pHesloPriStartu->setChecked(volby.bHesloPriStartu);
    m_ov.pZamykani->setChecked(volby.bZamykani);
    ZvolTlacitko(m_pTiskPujcky, volby.nTiskPujcky);
    ZvolTlacitko(m_pTiskVraceni, volby.nTiskVraceni);
    (volby.bNeomezovat ? m_ov.pNeomezovat : m_ov.pOmezovat)->setChecked(true);
    m_ov.pDny->setText(QString::number(volby.nDnuVypujcky));
    // Read back from the field rather than kept as a number, so PrevezmiVolby compares two texts
    // of the same field. It must come before the next call, which may clear the field.
    m_strZobrazeneDny = m_ov.pDny->text();
    // setChecked signals only a change, so an option that already stood as wanted would not have
    // updated the days.
    PriDelceVypujcky();
    ZvolTlacitko(m_pZobrazeni, volby.nZobrazeniSestavy);
    m_ov.pCteckaKodu->setChecked(volby.bCteckaKodu);
}

bool CDlgVolbyNastaveni::PrevezmiVolby(CNastaveni::SZakladniVolby& volby) {
    const bool bBylyNeomezene = volby.bNeomezovat;
    // Written before the days are checked, so after a false result volby is partly changed; pass a
    // copy that can be dropped.
    volby.bNeomezovat = m_ov.pNeomezovat->isChecked();
    if (volby.bNeomezovat) {
        // This 0 does not reach the record: CNastaveni::NastavVolby stores 30 for an unlimited
        // loan.
        volby.nDnuVypujcky = 0;
    } else if (bBylyNeomezene || m_ov.pDny->text() != m_strZobrazeneDny) {
        qint32 nDny = 0;
        if (!m_ov.pDny->GetAsLong(nDny) || nDny < 0) {
            Chyba(21, m_ov.pDny);
            return false;
        }
        volby.nDnuVypujcky = nDny;
    }
    volby.bHesloPriStartu = m_ov.pHesloPriStartu->isChecked();
    volby.bZamykani = m_ov.pZamykani->isChecked();
    PrevezmiTlacitko(m_pTiskPujcky, volby.nTiskPujcky);
    PrevezmiTlacitko(m_pTiskVraceni, volby.nTiskVraceni);
    PrevezmiTlacitko(m_pZobrazeni, volby.nZobrazeniSestavy);
    volby.bCteckaKodu = m_ov.pCteckaKodu->isChecked();
    return true;
}

// Emptiness is checked first, then length, then equality, so the first failing check picks the
// message: "ab" with the copy "abc" gives 25 for the length, "abc" with "abd" gives 24.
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
