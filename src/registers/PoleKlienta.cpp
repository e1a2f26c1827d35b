/*
 * Keeps a client's data fields together as one widget: values go in through Zobraz(), come out
 * trimmed through Vezmi() and are checked by Zkontroluj(), which also parses the birth date. The
 * switch chkRozsirene governs the four optional fields: its toggled signal runs PrepniRozsirene(),
 * and they are usable only while the switch is both checked and enabled. The history key is
 * answered from m_pHistorie along two paths, PoleHistorie() for the typed fields and eventFilter()
 * for the multi-line address. While m_pHistorie is null, neither path loads anything.
 */
#include "registers/PoleKlienta.h"

#include "common/HistoriePoli.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/KontrolaZnaku.h"
#include "ui_PoleKlienta.h"

#include <QKeyEvent>
#include <initializer_list>

namespace {

// The field history numbers of the new-client dialog.
enum EHistorie : int {
    // These numbers must stay equal to the literals 1 to 7 under which UlozHistoriiKlienta()
    // stores the values; otherwise a field would get back another field's text.
    HISTORIE_KOD = 1,
    HISTORIE_JMENO = 2,
    HISTORIE_PRIJMENI = 3,
    HISTORIE_DOKLAD = 4,
    HISTORIE_ADRESA = 5,
    HISTORIE_FUNKCE = 6,
    HISTORIE_NAROZENI = 7,
};

// Matches Ctrl+Space with exactly that modifier, so Ctrl+Shift+Space does not count. The type test
// comes first because the cast below is valid only for key events; Qt delivers ShortcutOverride as
// a QKeyEvent too.
bool JeKlavesaHistorie(const QEvent* pUdalost) {
    if (pUdalost->type() != QEvent::KeyPress && pUdalost->type() != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* pKlavesa = static_cast<const QKeyEvent*>(pUdalost);
    return pKlavesa->key() == Qt::Key_Space && pKlavesa->modifiers() == Qt::ControlModifier;
}

} // namespace

CPoleKlienta::CPoleKlienta(QWidget* pParent)
    : QWidget(pParent)
    , m_pUi(std::make_unique<Ui::CPoleKlienta>()) {
    m_pUi->setupUi(this);
    m_pUi->editNarozeni->SetResType(ZRE_DATE);
    // The address is a multi-line field, not a typed one: it takes the history key here.
    m_pUi->editAdresa->installEventFilter(this);
    // The fields follow the switch's state, however it was turned; the focus follows the
    // operator's own click only, so that showing a client leaves it where the dialog puts it.
    connect(m_pUi->chkRozsirene, &QCheckBox::toggled, this, &CPoleKlienta::PrepniRozsirene);
    connect(m_pUi->chkRozsirene, &QCheckBox::clicked, this, [this](bool bZapnuto) {
        if (bZapnuto) {
            m_pUi->editDoklad->setFocus();
        }
    });
    // No toggled signal has arrived yet at this point, so the optional fields are disabled
    // explicitly to match a switch that is off.
    PovolRozsirene(false);
}

CPoleKlienta::~CPoleKlienta() = default;

void CPoleKlienta::NastavDelkuNarozeni(int nDelka) {
    // Zero or a negative length gives 32767, the default maximum of a QLineEdit.
    m_pUi->editNarozeni->setMaxLength(nDelka > 0 ? nDelka : 32767);
}

SUdajeKlienta CPoleKlienta::Vezmi() const {
    const Ui::CPoleKlienta& ui = *m_pUi;
    SUdajeKlienta udaje;
    udaje.strKod = Vycisti(ui.editKod->text());
    udaje.strJmeno = Vycisti(ui.editJmeno->text());
    udaje.strPrijmeni = Vycisti(ui.editPrijmeni->text());
    udaje.strDoklad = Vycisti(ui.editDoklad->text());
    udaje.strNarozeni = Vycisti(ui.editNarozeni->text());
    udaje.strAdresa = Vycisti(ui.editAdresa->toPlainText());
    udaje.strFunkce = Vycisti(ui.editFunkce->text());
    udaje.bRozsirene = ui.chkRozsirene->isChecked();
    return udaje;
}

void CPoleKlienta::Zobraz(const SUdajeKlienta& udaje) {
    Ui::CPoleKlienta& ui = *m_pUi;
    // The switch first: turning it off empties the optional fields, which then take the
    // values shown.
    ui.chkRozsirene->setChecked(udaje.bRozsirene);
    ui.editKod->setText(udaje.strKod);
    ui.editJmeno->setText(udaje.strJmeno);
    ui.editPrijmeni->setText(udaje.strPrijmeni);
    ui.editDoklad->setText(udaje.strDoklad);
    ui.editNarozeni->setText(udaje.strNarozeni);
    ui.editAdresa->setPlainText(udaje.strAdresa);
    ui.editFunkce->setText(udaje.strFunkce);
    // setChecked() emits toggled only when the state changes, so the enabling is repeated here for
    // a switch that already had the right state. After Povol(false) the optional fields stay
    // disabled even when bRozsirene is true.
    PovolRozsirene(udaje.bRozsirene && ui.chkRozsirene->isEnabled());
}

// Stops at the first failure, in the order code, name, surname, birth date, characters of the
// code. The emptiness test does not trim, so it relies on texts that come from Vezmi(), where a
// field of spaces is already empty.
bool CPoleKlienta::Zkontroluj(SUdajeKlienta& udaje) {
    Ui::CPoleKlienta& ui = *m_pUi;
    const std::pair<const QString*, QWidget*> povinne[] = {
        {&udaje.strKod, ui.editKod},
        {&udaje.strJmeno, ui.editJmeno},
        {&udaje.strPrijmeni, ui.editPrijmeni},
    };
    for (const auto& [pText, pPole] : povinne) {
        if (pText->isEmpty()) {
            CZprava(9).Zobraz();
            pPole->setFocus();
            return false;
        }
    }
    // The date is reset first, so a value from an earlier check cannot survive when the switch is
    // off or the birth date is blank; both cases pass with an invalid QDate.
    udaje.narozeni = QDate();
    if (udaje.bRozsirene && !udaje.strNarozeni.isEmpty() &&
        !ui.editNarozeni->GetAsOleDate(udaje.narozeni)) {
        CZprava(10).Zobraz();
        ui.editNarozeni->setFocus();
        return false;
    }
    return KontrolaZnaku(udaje.strKod, ui.editKod);
}

void CPoleKlienta::Povol(bool bPovolit) {
    Ui::CPoleKlienta& ui = *m_pUi;
    for (QWidget* pPole : std::initializer_list<QWidget*>{ui.editKod, ui.editJmeno, ui.editPrijmeni,
                                                          ui.chkRozsirene}) {
        pPole->setEnabled(bPovolit);
    }
    PovolRozsirene(bPovolit && ui.chkRozsirene->isChecked());
}

void CPoleKlienta::ZamerKod() {
    m_pUi->editKod->setFocus();
}

void CPoleKlienta::PrepniRozsirene(bool bZapnuto) {
    Ui::CPoleKlienta& ui = *m_pUi;
    // Switching off discards the optional texts, so Vezmi() then returns them empty; switching on
    // again does not bring them back.
    if (!bZapnuto) {
        ui.editDoklad->clear();
        ui.editNarozeni->clear();
        ui.editAdresa->clear();
        ui.editFunkce->clear();
    }
    PovolRozsirene(bZapnuto && ui.chkRozsirene->isEnabled());
}

void CPoleKlienta::PovolRozsirene(bool bPovolit) {
    Ui::CPoleKlienta& ui = *m_pUi;
    for (QWidget* pPole : std::initializer_list<QWidget*>{ui.editDoklad, ui.editNarozeni,
                                                          ui.editAdresa, ui.editFunkce}) {
        pPole->setEnabled(bPovolit);
    }
}

// Enter in a field belongs to the dialog's default button.
bool CPoleKlienta::PoleEnter(CZREdit*) {
    return false;
}

// Gives 0 for a widget that is not in the table, which cannot clash with a real history number
// because those start at 1.
int CPoleKlienta::CisloHistorie(const QObject* pPole) const {
    const Ui::CPoleKlienta& ui = *m_pUi;
    const std::pair<const QObject*, int> cisla[] = {
        {ui.editKod, HISTORIE_KOD},           {ui.editJmeno, HISTORIE_JMENO},
        {ui.editPrijmeni, HISTORIE_PRIJMENI}, {ui.editDoklad, HISTORIE_DOKLAD},
        {ui.editAdresa, HISTORIE_ADRESA},     {ui.editFunkce, HISTORIE_FUNKCE},
        {ui.editNarozeni, HISTORIE_NAROZENI},
    };
    for (const auto& [pCil, nCislo] : cisla) {
        if (pCil == pPole) {
            return nCislo;
        }
    }
    return 0;
}

// False means that strText was left alone, either because no history is set or because the field
// has no number.
bool CPoleKlienta::PoleHistorie(CZREdit* pPole, QString& strText) {
    const int nCislo = m_pHistorie != nullptr ? CisloHistorie(pPole) : 0;
    if (nCislo == 0) {
        return false;
    }
    m_pHistorie->Nacti(strText, nCislo);
    return true;
}

// Ctrl+Space arrives here as a ShortcutOverride and then as a KeyPress. Both are consumed, but
// only the KeyPress loads the text, so the history is read once for one press. Other events take
// the normal path.
bool CPoleKlienta::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pUi->editAdresa && m_pHistorie != nullptr && JeKlavesaHistorie(pUdalost)) {
        // Overriding the shortcut keeps the frame's history command from taking the key.
        if (pUdalost->type() == QEvent::KeyPress) {
            QString strText;
            m_pHistorie->Nacti(strText, HISTORIE_ADRESA);
            m_pUi->editAdresa->setPlainText(strText);
        }
        pUdalost->accept();
        return true;
    }
    return QWidget::eventFilter(pObjekt, pUdalost);
}
