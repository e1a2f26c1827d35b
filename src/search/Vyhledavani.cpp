/*
 * Turns typed book criteria into a query for the report view. Vyhledej lets VezmiKriteria check
 * the fields and gather them in a local query, which replaces m_Dotaz once nothing has been
 * refused; PredejDotaz then builds the SQL from m_Dotaz and asks for the view switch. The state
 * switches act through their toggled signals, so changes made by code run the same handlers as a
 * click. Vymaz resets m_Dotaz together with the widgets, so the SQL has to be built before it
 * runs.
 */
#include "search/Vyhledavani.h"

#include "backup/PrikazyZalohy.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "common/Datum.h"
#include "common/MessageBox.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "data/Databaze.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/PrikazyUprav.h"
#include "desk/SeznamKlicovychSlov.h"
#include "operace/CteniKategorii.h"
#include "operace/CteniKlientu.h"
#include "reports/PrikazyProtokolu.h"
#include "reports/PrikazySestav.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "sluzby/Sluzby.h"
#include "ui_Vyhledavani.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>
#include <algorithm>
#include <utility>

namespace {

// Where the book code's exact-match switch stands in a view of the form's own size; a larger
// view keeps the form centred.
constexpr QPoint bodFormulare(41, 30);
constexpr QSize velikostFormulare(687, 449);

const QString strNadpisVysledku = QStringLiteral("Výsledek pokročilého vyhledávání");

// The text of a field without the blanks around it; the field itself keeps what was typed.
QString Vycistene(const QLineEdit* pPole) {
    return Vycisti(pPole->text());
}

// An empty field still gives a pair, with an empty text and the state of its switch.
CDotazVyhledavani::SText Text(QLineEdit* pPole, const QCheckBox* pPresne) {
    return {Vycistene(pPole), pPresne->isChecked()};
}

// Message 106 with the focus in the field.
bool Neplatne(QWidget* pPole) {
    // The constant false lets a caller show the message, move the focus and refuse the form in one
    // return statement.
    CZprava(106).Zobraz();
    pPole->setFocus();
    return false;
}

// The date of a given field as a date number; false (message 106) when it is no date.
bool Datum(CZREdit* pPole, std::optional<qint32>& nDatum) {
    nDatum.reset();
    if (Vycistene(pPole).isEmpty()) {
        return true;
    }
    QDate datum;
    if (!pPole->GetAsOleDate(datum)) {
        return Neplatne(pPole);
    }
    nDatum = DatumNaCislo(datum);
    return true;
}

// An empty field is a criterion left out: true with no value. The optional keeps that apart from a
// typed 0, which is a value. A text that GetAsLong refuses ends in message 106 and false, with
// nCislo left empty.
bool Cislo(CZREdit* pPole, std::optional<qint32>& nCislo) {
    nCislo.reset();
    if (Vycistene(pPole).isEmpty()) {
        return true;
    }
    qint32 nHodnota = 0;
    if (!pPole->GetAsLong(nHodnota)) {
        return Neplatne(pPole);
    }
    nCislo = nHodnota;
    return true;
}

// Works as Cislo does, for a price: empty text gives true and no value, and a refused text never
// leaves a half-read number in fCena.
bool Cena(CZREdit* pPole, std::optional<float>& fCena) {
    fCena.reset();
    if (Vycistene(pPole).isEmpty()) {
        return true;
    }
    float fHodnota = 0.0f;
    if (!pPole->GetAsFloat(fHodnota)) {
        return Neplatne(pPole);
    }
    fCena = fHodnota;
    return true;
}

} // namespace

CVyhledavani::CVyhledavani(CSluzby& sluzby, QWidget* pParent)
    : COknoPohledu(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CVyhledavani>())
    , m_pPlocha(new QWidget(this)) {
    // The form is built on an inner widget, so Umisti can move it as one piece within the view and
    // Vymaz can find its fields below it.
    m_pUi->setupUi(m_pPlocha);
    Ui::CVyhledavani& ui = *m_pUi;
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    // The types set here match the readers VezmiKriteria uses on the same fields: Cislo for the
    // whole numbers, Cena for the prices, Datum for the dates. Change both together.
    for (CZREdit* pPole : {ui.editPrirustekOd, ui.editPrirustekDo}) {
        pPole->SetResType(ZRE_INT);
    }
    for (CZREdit* pPole : {ui.editCenaOd, ui.editCenaDo}) {
        pPole->SetResType(ZRE_FLOAT);
    }
    for (CZREdit* pPole :
         {ui.editPorizeniOd, ui.editPorizeniDo, ui.editVyrazeniOd, ui.editVyrazeniDo}) {
        pPole->SetResType(ZRE_DATE);
    }

    ui.btnPridatSlovo->SetIcon(IKONA_PLUS, CxShadeButton::BS_LEFT);
    ui.btnOdebratSlovo->SetIcon(IKONA_MINUS, CxShadeButton::BS_LEFT);
    ui.btnVyhledat->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    ui.btnStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    for (CxShadeButton* pTlacitko :
         {ui.btnPridatSlovo, ui.btnOdebratSlovo, ui.btnNalistovat, ui.btnVyhledat, ui.btnStorno}) {
        pTlacitko->SetShade(CxShadeButton::SHADE_MEKKY, 0, 10, 0, 0);
    }

    PripravSeznamSlov(*ui.seznamKlicovychSlov, 194);
    ui.seznamKlicovychSlov->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The state, not the click: a switch turned through the accessibility interface or by the
    // form's own clearing leaves its dependent fields as a click would.
    connect(ui.chkZohlednovatVyrazeni, &QCheckBox::toggled, this,
            &CVyhledavani::PrepniZohlednovatVyrazeni);
    connect(ui.chkVyrazeno, &QCheckBox::toggled, this, &CVyhledavani::PrepniVyrazeno);
    connect(ui.chkZohlednovatVypujceni, &QCheckBox::toggled, this,
            &CVyhledavani::PrepniZohlednovatVypujceni);
    connect(ui.chkVypujceno, &QCheckBox::toggled, this, &CVyhledavani::PrepniVypujceno);
    connect(ui.btnPridatSlovo, &QPushButton::clicked, this, &CVyhledavani::PridejSlovo);
    connect(ui.btnOdebratSlovo, &QPushButton::clicked, this, &CVyhledavani::OdeberSlova);
    connect(ui.btnNalistovat, &QPushButton::clicked, this, &CVyhledavani::Nalistuj);
    connect(ui.btnVyhledat, &QPushButton::clicked, this, &CVyhledavani::Vyhledej);
    // The lambda fixes the argument. Connected directly, Vymaz would take the signal's checked
    // flag as bVyprazdnit.
    connect(ui.btnStorno, &QPushButton::clicked, this, [this] { Vymaz(false); });

    // Gives the form its starting state, with the dependent fields disabled. The category list
    // stays empty until PripravZobrazeni fills it.
    Vymaz(true);
    Umisti();
    PridejPrikazy();
}

CVyhledavani::~CVyhledavani() = default;

void CVyhledavani::Vymaz(bool bVyprazdnit) {
    Ui::CVyhledavani& ui = *m_pUi;
    for (QLineEdit* pPole : m_pPlocha->findChildren<QLineEdit*>()) {
        pPole->clear();
    }
    if (bVyprazdnit) {
        ui.comboKategorie->clear();
    }
    // Index -1 means no category chosen, which VezmiKriteria reads as no category criterion.
    ui.comboKategorie->setCurrentIndex(-1);
    ui.seznamKlicovychSlov->Vyprazdni();
    for (QCheckBox* pPresne :
         {ui.chkPresneKod, ui.chkPresneNazev, ui.chkPresneAutor, ui.chkPresneVydavatel}) {
        pPresne->setChecked(true);
    }
    for (QCheckBox* pStav :
         {ui.chkVyrazeno, ui.chkVypujceno, ui.chkZohlednovatVyrazeni, ui.chkZohlednovatVypujceni}) {
        pStav->setChecked(false);
    }
    m_Dotaz = CDotazVyhledavani();
    // Disabled explicitly, because toggled is emitted only on a change: a switch that was already
    // off runs no handler above, and its dependent fields would keep whatever state they had.
    for (QWidget* pPrvek :
         std::initializer_list<QWidget*>{ui.chkVypujceno, ui.editKodKlienta, ui.btnNalistovat,
                                         ui.chkVyrazeno, ui.editVyrazeniOd, ui.editVyrazeniDo}) {
        pPrvek->setEnabled(false);
    }
    ui.editKod->setFocus();
}

bool CVyhledavani::PripravZobrazeni() {
    // Has to come before NaplnKategorie, which only appends: without emptying the list first, a
    // second showing would offer the categories twice.
    Vymaz(true);
    if (NaplnKategorie()) {
        return true;
    }
    m_pUi->comboKategorie->clear();
    CZprava(105).Zobraz();
    return false;
}

bool CVyhledavani::NaplnKategorie() {
    QList<SKategorie> kategorie;
    {
        // The block ends the wait cursor before the caller can show message 105.
        const CCekaciKurzor kurzor;
        if (NactiKategorie(m_sluzby.Databaze(), kategorie) != 0) {
            return false;
        }
    }
    for (const SKategorie& polozka : std::as_const(kategorie)) {
        // The category's id travels as the item's data, so the query does not depend on the order
        // of the list.
        m_pUi->comboKategorie->addItem(polozka.strNazev, polozka.nId);
    }
    // Qt selects the first item added to an empty combo box. Without this reset the first category
    // would become a criterion nobody chose.
    m_pUi->comboKategorie->setCurrentIndex(-1);
    return true;
}

void CVyhledavani::resizeEvent(QResizeEvent* pUdalost) {
    COknoPohledu::resizeEvent(pUdalost);
    Umisti();
}

void CVyhledavani::showEvent(QShowEvent* pUdalost) {
    COknoPohledu::showEvent(pUdalost);
    // Placed again on showing, since size hints can change once the widgets have been polished
    // with their style.
    Umisti();
}

// Moves the form so that chkPresneKod lands on bodFormulare plus half of the room the view has
// beyond velikostFormulare. In a view of 887 x 549 the spare room is 200 x 100, so the switch goes
// to (141, 80); if it lies at (20, 25) inside the form, the form moves to (121, 55). In a smaller
// view max holds the shift at 0, so the switch stays at (41, 30) and the form is cut off at the
// right or bottom.
void CVyhledavani::Umisti() {
    m_pPlocha->resize(m_pPlocha->sizeHint().expandedTo(m_pPlocha->minimumSizeHint()));
    const QPoint bodSpinace = m_pUi->chkPresneKod->mapTo(m_pPlocha, QPoint(0, 0));
    const QPoint cil(bodFormulare.x() + std::max(0, (width() - velikostFormulare.width()) / 2),
                     bodFormulare.y() + std::max(0, (height() - velikostFormulare.height()) / 2));
    m_pPlocha->move(cil - bodSpinace);
    update();
}

void CVyhledavani::focusInEvent(QFocusEvent* pUdalost) {
    COknoPohledu::focusInEvent(pUdalost);
    // The view hands the focus on to the field of the form that had it last, or to the book code
    // when none has had it yet. The reason is passed along, so the field reacts as if it had been
    // entered directly.
    QWidget* pPole = m_pPlocha->focusWidget();
    (pPole != nullptr ? pPole : m_pUi->editKod)->setFocus(pUdalost->reason());
}

// Turning a "Zohledňovat" switch off also turns off the state it qualifies, whose own
// handler then empties and disables the fields of that state.
void CVyhledavani::PrepniZohlednovatVyrazeni() {
    Ui::CVyhledavani& ui = *m_pUi;
    const bool bZohlednovat = ui.chkZohlednovatVyrazeni->isChecked();
    if (!bZohlednovat) {
        ui.chkVyrazeno->setChecked(false);
    }
    ui.chkVyrazeno->setEnabled(bZohlednovat);
}

// The dates are emptied as well as disabled, so turning the switch on again starts with an open
// range.
void CVyhledavani::PrepniVyrazeno() {
    Ui::CVyhledavani& ui = *m_pUi;
    const bool bVyrazeno = ui.chkVyrazeno->isChecked();
    for (CZREdit* pPole : {ui.editVyrazeniOd, ui.editVyrazeniDo}) {
        if (!bVyrazeno) {
            pPole->clear();
        }
        pPole->setEnabled(bVyrazeno);
    }
}

void CVyhledavani::PrepniZohlednovatVypujceni() {
    Ui::CVyhledavani& ui = *m_pUi;
    const bool bZohlednovat = ui.chkZohlednovatVypujceni->isChecked();
    if (!bZohlednovat) {
        ui.chkVypujceno->setChecked(false);
    }
    ui.chkVypujceno->setEnabled(bZohlednovat);
}

void CVyhledavani::PrepniVypujceno() {
    Ui::CVyhledavani& ui = *m_pUi;
    const bool bVypujceno = ui.chkVypujceno->isChecked();
    if (!bVypujceno) {
        // VezmiKriteria checks the characters of this field even while it is disabled, so a code
        // left here could refuse the form over a field that cannot be edited.
        ui.editKodKlienta->clear();
    }
    ui.editKodKlienta->setEnabled(bVypujceno);
    ui.btnNalistovat->setEnabled(bVypujceno);
}

void CVyhledavani::PridejSlovo() {
    CZREdit* pPole = m_pUi->editKlicoveSlovo;
    // On true the focus goes back to the field, ready for the next word; on false it stays where
    // the helper left it.
    if (PridejKlicoveSlovo(*m_pUi->seznamKlicovychSlov, Vycisti(pPole->text()), pPole)) {
        pPole->setFocus();
    }
}

void CVyhledavani::OdeberSlova() {
    OdeberKlicovaSlova(*m_pUi->seznamKlicovychSlov);
}

void CVyhledavani::Nalistuj() {
    CDlgVyberKlienta dialog(m_sluzby, this);
    // An accepted dialog without a code counts as no choice, so the code already in the field
    // survives. The focus returns to the field in either case.
    if (dialog.exec() == QDialog::Accepted && !dialog.m_strKod.isEmpty()) {
        m_pUi->editKodKlienta->setText(dialog.m_strKod);
    }
    m_pUi->editKodKlienta->setFocus();
}

// Checks run one after another and the first refusal ends them, so one message is shown at a time.
// The criteria gather in a local query, and a refusal halfway leaves m_Dotaz as it was.
bool CVyhledavani::VezmiKriteria() {
    Ui::CVyhledavani& ui = *m_pUi;
    for (CZREdit* pPole :
         {ui.editKod, ui.editNazev, ui.editAutor, ui.editVydavatel, ui.editKodKlienta}) {
        if (!KontrolaZnaku(Vycistene(pPole), pPole)) {
            return false;
        }
    }

    CDotazVyhledavani dotaz;
    dotaz.m_Kod = Text(ui.editKod, ui.chkPresneKod);
    dotaz.m_Nazev = Text(ui.editNazev, ui.chkPresneNazev);
    dotaz.m_Autor = Text(ui.editAutor, ui.chkPresneAutor);
    dotaz.m_Vydavatel = Text(ui.editVydavatel, ui.chkPresneVydavatel);
    using EStav = CDotazVyhledavani::EStav;
    // Two switches make three states. With the outer one off the criterion keeps its default;
    // outer on and inner off gives Ne; both on give Ano. The same holds for the loan switches
    // below.
    if (ui.chkZohlednovatVyrazeni->isChecked()) {
        dotaz.m_eVyrazeno = ui.chkVyrazeno->isChecked() ? EStav::Ano : EStav::Ne;
    }
    if (ui.chkZohlednovatVypujceni->isChecked()) {
        dotaz.m_eVypujceno = ui.chkVypujceno->isChecked() ? EStav::Ano : EStav::Ne;
    }

    // The upper bound is read first, so when both prices are wrong the focus lands in editCenaDo.
    if (!Cena(ui.editCenaDo, dotaz.m_fCenaDo) || !Cena(ui.editCenaOd, dotaz.m_fCenaOd)) {
        return false;
    }
    if (ui.comboKategorie->currentIndex() >= 0) {
        dotaz.m_nKategorie = ui.comboKategorie->currentData().toInt();
    }
    const QString strKodKlienta = Vycistene(ui.editKodKlienta);
    // The client is looked up only for loaned books with a code given. An empty code is accepted
    // and leaves m_nKlient unset by this step.
    if (dotaz.m_eVypujceno == EStav::Ano && !strKodKlienta.isEmpty()) {
        SKlient klient;
        int nZprava = 0;
        {
            const CCekaciKurzor kurzor;
            // The result is the number of the message to show, 0 when the client was found. The
            // block restores the cursor before that message appears.
            nZprava = NajdiKlienta(m_sluzby.Databaze(), strKodKlienta, true, klient);
        }
        if (nZprava != 0) {
            CZprava(nZprava).Zobraz();
            ui.editKodKlienta->setFocus();
            return false;
        }
        dotaz.m_nKlient = klient.nId;
    }
    if (!Datum(ui.editPorizeniDo, dotaz.m_nPorizeniDo) ||
        !Datum(ui.editPorizeniOd, dotaz.m_nPorizeniOd) ||
        !Cislo(ui.editPrirustekDo, dotaz.m_nPrirustekDo) ||
        !Cislo(ui.editPrirustekOd, dotaz.m_nPrirustekOd)) {
        return false;
    }
    // The discard dates count only in the state Ano; in the other states their fields are not read
    // at all.
    if (dotaz.m_eVyrazeno == EStav::Ano && (!Datum(ui.editVyrazeniDo, dotaz.m_nVyrazeniDo) ||
                                            !Datum(ui.editVyrazeniOd, dotaz.m_nVyrazeniOd))) {
        return false;
    }
    dotaz.m_KlicovaSlova.append(SlovaSeznamu(*ui.seznamKlicovychSlov));
    m_Dotaz = dotaz;
    return true;
}

// True means the query was handed over, not that it found any books.
bool CVyhledavani::Vyhledej() {
    if (!VezmiKriteria()) {
        return false;
    }
    PredejDotaz();
    return true;
}

void CVyhledavani::PredejDotaz() {
    PozadavekPohledu pozadavek;
    pozadavek.nPohled = PozadavekPohledu::SESTAVA;
    // The SQL text and its values are filled by one call and belong together in the same request.
    m_Dotaz.Sestav(m_sluzby.Databaze().Dialekt(), pozadavek.strSQL, pozadavek.aHodnoty);
    pozadavek.strNadpis = strNadpisVysledku;
    pozadavek.nDruhSestavy = 0;
    // Must follow Sestav: it resets m_Dotaz too, and called earlier it would send a query without
    // the criteria.
    Vymaz(true);
    m_sluzby.Pohledy().PrepniPohled(pozadavek);
}

QWidget* CVyhledavani::PoleSFokusem() const {
    QWidget* pPole = QApplication::focusWidget();
    // A dialog opened over the view is a window of its own, so isAncestorOf is false for its
    // fields and the edit commands get nullptr.
    return pPole != nullptr && isAncestorOf(pPole) ? pPole : nullptr;
}

void CVyhledavani::PridejPrikazy() {
    // A function rather than a widget is passed, so the field can be asked for at the time a
    // command needs it.
    PridejPrikazyUprav(m_prikazy, [this] { return PoleSFokusem(); });
    PridejPrikazyProtokolu(m_prikazy, m_sluzby, this);
    PridejPrikazySestav(m_prikazy, m_sluzby, this);
    PridejPrikazyZalohy(m_prikazy, m_sluzby, this, {}, [this](int nId) { PoZalohovani(nId); });
    // The form shows nothing of the stock, so an undone discard leaves nothing to refresh.
    m_prikazy.Pridej(ID_ZRUSENI_VYRAZENI, [this](int) {
        CDlgZruseniVyrazeni dialog(m_sluzby, this);
        dialog.exec();
    });
    m_prikazy.Pridej(ID_POHLED_ZADAVANI, [this](int) {
        Vymaz(true);
        CPrepinacPohledu& pohledy = m_sluzby.Pohledy();
        PozadavekPohledu pozadavek;
        pozadavek.nPohled = PozadavekPohledu::ZADAVANI;
        pohledy.PrepniPohled(pozadavek);
        // The active view is asked for after the switch and may be null; the focus goes to
        // whichever view is active by then.
        if (CPohled* pAktivni = pohledy.AktivniPohled()) {
            pAktivni->Okno()->setFocus();
        }
    });
}

// After a restore the view is prepared again, so its category list comes from the restored
// data; an export changed nothing it shows.
void CVyhledavani::PoZalohovani(int nId) {
    CPrepinacPohledu& pohledy = m_sluzby.Pohledy();
    if (nId == ID_IMPORT_DAT) {
        ZRMessageBox(QString(), TextZpravy(ETextZpravy::ObnovaPoImportu), ZPRAVA_INFORMACE,
                     TLACITKA_OK);
        PozadavekPohledu pozadavek;
        pozadavek.nPohled = PozadavekPohledu::VYHLEDAVANI;
        pohledy.PrepniPohled(pozadavek);
    }
    // Runs for both outcomes, and after a restore only when the switch above has returned.
    pohledy.ZadavaniNaPrvniStranku();
}
