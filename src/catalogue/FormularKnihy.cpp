/*
 * Shows, collects and checks the fields of one book. Zobraz puts an SHodnotyKnihy into the
 * widgets, and Zkontroluj reads one back, stopping at the first failure with its message and the
 * focus on the field concerned. The category list is kept in Czech order by PridejKategorii, with
 * the identifiers as item data. The field history lies in consecutive slots, so PoleSHistorii and
 * UlozHistorii have to keep the same order of fields.
 */
#include "catalogue/FormularKnihy.h"

#include "ui_FormularKnihy.h"

#include "common/Datum.h"
#include "common/Formaty.h"
#include "common/HistoriePoli.h"
#include "common/Hodiny.h"
#include "common/KlicovaSlova.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "desk/SeznamKlicovychSlov.h"
#include "operace/CteniKatalogu.h"
#include "sluzby/PrepinacPohledu.h"
#include "sluzby/Prikazy.h"
#include "sluzby/Sluzby.h"

#include <QAction>
#include <QCollator>
#include <QKeyEvent>

namespace {

// Built at the first call and shared from then on. It asks for Czech rules whatever the locale of
// the program: in Czech, for instance, ch follows h, so Chemie belongs after Historie.
const QCollator& CeskeRazeni() {
    static const QCollator razeni(QLocale(QLocale::Czech));
    return razeni;
}

// A failed step of the check: its message and the field that gets the focus.
struct SChyba {
    int nZprava;
    QWidget* pPole;
};

// Returns the cleaned text and shows it in the field. An unchanged text is not set again, since
// setText would move the cursor and drop the undo history.
QString VezmiText(QLineEdit* pPole) {
    const QString strText = Vycisti(pPole->text());
    if (strText != pPole->text()) {
        pPole->setText(strText);
    }
    return strText;
}

} // namespace

CFormularKnihy::CFormularKnihy(QWidget* pParent)
    : QWidget(pParent)
    , m_pUi(std::make_unique<Ui::CFormularKnihy>()) {
    m_pUi->setupUi(this);
    Ui::CFormularKnihy& ui = *m_pUi;
    // These types go with the GetAsInt, GetAsOleDate and GetAsFloat calls in Zkontroluj; a change
    // here needs one there.
    ui.editPrirustek->SetResType(ZRE_INT);
    ui.editDatum->SetResType(ZRE_DATE);
    ui.editRok->SetResType(ZRE_INT);
    ui.editStrany->SetResType(ZRE_INT);
    ui.editCena->SetResType(ZRE_FLOAT);
    for (CxShadeButton* pTlacitko : {ui.btnOkKodu, ui.btnNalistovat, ui.btnNovaKategorie}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }
    // Both buttons belong to searching and stay hidden until ZobrazHledani.
    ui.btnOkKodu->hide();
    ui.btnNalistovat->hide();
    ui.btnPridatSlovo->setIcon(IkonaCislo(IKONA_PLUS));
    ui.btnOdebratSlovo->setIcon(IkonaCislo(IKONA_MINUS));

    PripravSeznamSlov(*ui.seznamSlov, 194);
    ui.seznamSlov->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui.editAnotace->installEventFilter(this);

    connect(ui.btnPridatSlovo, &QToolButton::clicked, this, &CFormularKnihy::PridejSlovo);
    connect(ui.btnOdebratSlovo, &QToolButton::clicked, this, &CFormularKnihy::OdeberSlova);
    connect(ui.btnNovaKategorie, &QPushButton::clicked, this, &CFormularKnihy::NovaKategorie);
    ObnovNovouKategorii();
}

CFormularKnihy::~CFormularKnihy() = default;

// Until this is called the button for a new category stays disabled, because its action is looked
// up through the services.
void CFormularKnihy::NastavSluzby(CSluzby& sluzby) {
    m_pSluzby = &sluzby;
    ObnovNovouKategorii();
}

CZREdit* CFormularKnihy::Kod() const {
    return m_pUi->editKodKnihy;
}
CZREdit* CFormularKnihy::Nazev() const {
    return m_pUi->editNazev;
}
CZREdit* CFormularKnihy::Vydavatel() const {
    return m_pUi->editVydavatel;
}
QComboBox* CFormularKnihy::Kategorie() const {
    return m_pUi->comboKategorie;
}
CxShadeButton* CFormularKnihy::TlacitkoOK() const {
    return m_pUi->btnOkKodu;
}
CxShadeButton* CFormularKnihy::TlacitkoNalistovat() const {
    return m_pUi->btnNalistovat;
}

// nSlotKodu is the first of ten consecutive slots, from the code up to the annotation at nSlotKodu
// + 9, so nSlotSlov has to lie outside that range. Neither may be 0, which CisloHistorie uses for
// a field without a history.
void CFormularKnihy::NastavHistorii(int nSlotKodu, int nSlotSlov) {
    m_nSlotKodu = nSlotKodu;
    m_nSlotSlov = nSlotSlov;
}

void CFormularKnihy::ZobrazHledani() {
    m_bHledani = true;
    m_pUi->btnOkKodu->show();
    m_pUi->btnNalistovat->show();
    // 32767 is the default limit of QLineEdit, so a shorter one set for single words no longer
    // applies.
    m_pUi->editSlovo->setMaxLength(32767);
}

// Without bPrirustek the number in editPrirustek survives. bBezData leaves the date empty,
// otherwise today's is filled in. The categories stay in their list and only the selection is
// taken away.
void CFormularKnihy::Vymaz(bool bPrirustek, bool bBezData) {
    Ui::CFormularKnihy& ui = *m_pUi;
    for (QLineEdit* pPole : {ui.editKodKnihy, ui.editNazev, ui.editAutor, ui.editVydavatel,
                             ui.editRok, ui.editStrany, ui.editCena, ui.editSlovo}) {
        pPole->clear();
    }
    if (bPrirustek) {
        ui.editPrirustek->clear();
    }
    ui.editDatum->setText(bBezData ? QString() : DatumNaText(CHodiny::Dnes()));
    ui.editAnotace->clear();
    ui.seznamSlov->Vyprazdni();
    ui.comboKategorie->setCurrentIndex(-1);
}

void CFormularKnihy::Odemkni(bool bOdemknout) {
    const QList<QWidget*> vzdy = {m_pUi->editKodKnihy, m_pUi->btnOkKodu, m_pUi->btnNalistovat};
    // Direct children are enough, because a disabled widget disables what lies inside it. The
    // labels and the three widgets for finding a book are left out, so a code can still be entered
    // while the rest is locked.
    for (QWidget* pPrvek : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!vzdy.contains(pPrvek) && !qobject_cast<QLabel*>(pPrvek)) {
            pPrvek->setEnabled(bOdemknout);
        }
    }
    if (bOdemknout) {
        // The loop has just enabled the new category button along with the others, but it must
        // also follow the state of its action. After locking there is nothing to correct.
        ObnovNovouKategorii();
    }
}

void CFormularKnihy::NastavPrirustek(qint32 nPrirustek) {
    m_pUi->editPrirustek->setText(CeleCislo(nPrirustek));
}

// Finds the place behind the last name that does not sort after strNazev, which requires the list
// to be in order already. With Beletrie and Historie in it, Detektivky gets position 1. An equal
// name goes behind the existing one.
int CFormularKnihy::PoziceKategorie(const QString& strNazev) const {
    const QComboBox& combo = *m_pUi->comboKategorie;
    int nPozice = 0;
    while (nPozice < combo.count() &&
           CeskeRazeni().compare(combo.itemText(nPozice), strNazev) <= 0) {
        ++nPozice;
    }
    return nPozice;
}

bool CFormularKnihy::NaplnKategorie() {
    // Emptied before the reading, so after a failure the list is empty and not out of date.
    VyprazdniKategorie();
    QList<SKategorieKnih> kategorie;
    {
        CCekaciKurzor kurzor;
        if (!NaDatabazi(Sluzby(), false, [&kategorie](CDatabaze& db) {
                kategorie = AktivniKategorie(db);
                return true;
            })) {
            return false;
        }
    }
    for (const SKategorieKnih& k : kategorie) {
        // Inserting one by one gives the order of CeskeRazeni, whatever order the database
        // returned.
        PridejKategorii(k.nId, k.strNazev, false);
    }
    return true;
}

void CFormularKnihy::VyprazdniKategorie() {
    m_pUi->comboKategorie->clear();
}

bool CFormularKnihy::VyberKategorii(qint32 nIdKategorie, const QString& strNazev) {
    QComboBox& combo = *m_pUi->comboKategorie;
    // The identifier decides. Only when it is not in the list does the first item with the same
    // name, regardless of case, take its place. If that fails too, the index stays -1 and the
    // selection is cleared.
    int nPozice = combo.findData(nIdKategorie);
    for (int i = 0; nPozice < 0 && i < combo.count(); ++i) {
        if (combo.itemText(i).compare(strNazev, Qt::CaseInsensitive) == 0) {
            nPozice = i;
        }
    }
    combo.setCurrentIndex(nPozice);
    return nPozice >= 0;
}

bool CFormularKnihy::PridejKategorii(qint32 nIdKategorie, const QString& strNazev, bool bVybrat) {
    QComboBox& combo = *m_pUi->comboKategorie;
    // Read before the insertion, which can move the selection by itself.
    const int nVybrana = combo.currentIndex();
    const int nPozice = PoziceKategorie(strNazev);
    combo.insertItem(nPozice, strNazev, nIdKategorie);
    // A QComboBox at its maxCount can leave an item out without reporting it, so the text is read
    // back.
    if (combo.itemText(nPozice) != strNazev) {
        return false;
    }
    // Keeps the selection on the same category: with item 2 selected, an insertion at 1 moves it
    // to 3 and one at 4 leaves it at 2. Without a selection -1 stays -1, even where QComboBox has
    // just selected the first item of an empty list.
    combo.setCurrentIndex(bVybrat ? nPozice : (nVybrana >= nPozice ? nVybrana + 1 : nVybrana));
    return true;
}

bool CFormularKnihy::PrejmenujKategorii(const QString& strStary, const QString& strNovy) {
    QComboBox& combo = *m_pUi->comboKategorie;
    const int nPozice = combo.findText(strStary);
    if (nPozice < 0) {
        return false;
    }
    const bool bVybrana = combo.currentIndex() == nPozice;
    // Saved before the removal, because the identifier goes with the item.
    const QVariant id = combo.itemData(nPozice);
    combo.removeItem(nPozice);
    if (bVybrana) {
        combo.setCurrentIndex(-1);
    }
    // The item is removed and inserted anew instead of having its text changed, since the new name
    // may belong elsewhere in the order. A selected category is selected again under its new name.
    return PridejKategorii(id.toInt(), strNovy, bVybrana);
}

bool CFormularKnihy::OdeberKategorii(const QString& strNazev) {
    QComboBox& combo = *m_pUi->comboKategorie;
    const int nPozice = combo.findText(strNazev);
    if (nPozice < 0) {
        return false;
    }
    const bool bVybrana = combo.currentIndex() == nPozice;
    combo.removeItem(nPozice);
    // When the selected item is removed, QComboBox moves on to a neighbour. Clearing the selection
    // keeps the book from getting another category unnoticed.
    if (bVybrana) {
        combo.setCurrentIndex(-1);
    }
    return true;
}

// Takes the coded form used by both SHodnotyKnihy and the history; KodovanaSlova is the way back.
void CFormularKnihy::NaplnSlova(const QString& strKodovana) {
    ZobrazSlova(*m_pUi->seznamSlov, DekodujKlicovaSlova(strKodovana));
    m_pUi->seznamSlov->SeradPodle(0);
}

QString CFormularKnihy::KodovanaSlova() const {
    return ZakodujKlicovaSlova(SlovaSeznamu(*m_pUi->seznamSlov));
}

void CFormularKnihy::PridejSlovo() {
    CZREdit* pPole = m_pUi->editSlovo;
    PridejKlicoveSlovo(*m_pUi->seznamSlov, VezmiText(pPole), pPole);
}

void CFormularKnihy::OdeberSlova() {
    OdeberKlicovaSlova(*m_pUi->seznamSlov);
}

// The category list must be filled beforehand. False means that the book's category is not in it;
// the other fields are filled all the same, no category is selected, and Zkontroluj refuses the
// form until one is chosen.
bool CFormularKnihy::Zobraz(const SHodnotyKnihy& h, const QString& strKategorie) {
    Ui::CFormularKnihy& ui = *m_pUi;
    ui.editKodKnihy->setText(h.strKod);
    ui.editNazev->setText(h.strNazev);
    ui.editAutor->setText(h.strAutor);
    ui.editPrirustek->setText(CeleCislo(h.nPrirustek));
    ui.editDatum->setText(h.nDatum == nZadneDatum ? QString() : CisloNaText(h.nDatum));
    ui.editCena->setText(Cena(h.fCena));
    // Optional values go by their flags: without the flag the field is blank, whatever the value
    // holds.
    ui.editAnotace->setPlainText(h.bIsAnotace ? h.strAnotace : QString());
    ui.editVydavatel->setText(h.bIsVydavatel ? h.strVydavatel : QString());
    ui.editRok->setText(h.bIsRok ? CeleCislo(h.nRok) : QString());
    ui.editStrany->setText(h.bIsStrany ? CeleCislo(h.nStrany) : QString());
    ui.editSlovo->clear();
    NaplnSlova(h.bIsSlova ? h.strSlova : QString());
    return VyberKategorii(h.nIdKategorie, strKategorie);
}

// The fields are cleaned first and then checked one after another. After false h is only partly
// filled and must not be stored.
bool CFormularKnihy::Zkontroluj(const SKontrolaKnihy& kontrola, SHodnotyKnihy& h) {
    Ui::CFormularKnihy& ui = *m_pUi;
    // Drops what the caller's structure held before, so an optional field left blank keeps its
    // default value and a flag that is not set.
    h = SHodnotyKnihy();
    h.strKod = VezmiText(ui.editKodKnihy);
    const QString strPrirustek = VezmiText(ui.editPrirustek);
    const QString strDatum = VezmiText(ui.editDatum);
    h.strNazev = VezmiText(ui.editNazev);
    h.strAutor = VezmiText(ui.editAutor);
    h.strVydavatel = VezmiText(ui.editVydavatel);
    const QString strRok = VezmiText(ui.editRok);
    const QString strStrany = VezmiText(ui.editStrany);
    const QString strCena = VezmiText(ui.editCena);
    h.strAnotace = Vycisti(ui.editAnotace->toPlainText());
    if (h.strAnotace != ui.editAnotace->toPlainText()) {
        ui.editAnotace->setPlainText(h.strAnotace);
    }

    const auto fnChyba = [](const SChyba& chyba) {
        CZprava(chyba.nZprava).Zobraz();
        chyba.pPole->setFocus();
        return false;
    };
    // The order decides which of several empty fields gets the focus. A category counts as empty
    // when none is selected.
    const std::pair<bool, QWidget*> povinne[] = {
        {h.strKod.isEmpty(), ui.editKodKnihy},
        {strPrirustek.isEmpty(), ui.editPrirustek},
        {strDatum.isEmpty(), ui.editDatum},
        {h.strNazev.isEmpty(), ui.editNazev},
        {h.strAutor.isEmpty(), ui.editAutor},
        {ui.comboKategorie->currentIndex() < 0, ui.comboKategorie},
        {strCena.isEmpty(), ui.editCena},
    };
    for (const auto& [bPrazdne, pPole] : povinne) {
        if (bPrazdne) {
            return fnChyba({32, pPole});
        }
    }
    if (!KontrolaZnaku(h.strKod, ui.editKodKnihy)) {
        return false;
    }
    if (!ui.editPrirustek->GetAsInt(h.nPrirustek)) {
        return fnChyba({33, ui.editPrirustek});
    }
    int nDuplicita = 0;
    {
        CCekaciKurzor kurzor;
        // 34 stands for a failed look-up, 0 for no duplicate.
        nDuplicita = NaDatabazi(Sluzby(), 34, [&](CDatabaze& db) {
            return KontrolaDuplicitKnihy(db, kontrola, h.strKod, h.nPrirustek);
        });
    }
    if (nDuplicita != 0) {
        // The number's duplicates point at its field; the code's, and a failed look-up, at the
        // code, where the look-ups begin.
        const bool bPrirustek = nDuplicita == 37 || nDuplicita == 38;
        return fnChyba({nDuplicita, bPrirustek ? ui.editPrirustek : ui.editKodKnihy});
    }
    QDate datum;
    if (!ui.editDatum->GetAsOleDate(datum)) {
        return fnChyba({33, ui.editDatum});
    }
    h.nDatum = DatumNaCislo(datum);
    if (const int nZprava = NaDatabazi(
            Sluzby(), 42,
            [&](CDatabaze& db) { return KontrolaPorizeniKnihy(db, kontrola, h.nDatum); });
        nZprava != 0) {
        // Only message 87 concerns the date itself. The others, including 42 for a failed access,
        // lead to the code.
        return fnChyba({nZprava, nZprava == 87 ? ui.editDatum : ui.editKodKnihy});
    }
    const qint32 nIdKategorie = ui.comboKategorie->currentData().toInt();
    // The list is only as fresh as its last filling, so the chosen category is checked in the
    // database once more.
    if (const int nZprava = NaDatabazi(
            Sluzby(), 4,
            [nIdKategorie](CDatabaze& db) { return KontrolaKategorieKnihy(db, nIdKategorie); });
        nZprava != 0) {
        return fnChyba({nZprava, ui.comboKategorie});
    }
    h.nIdKategorie = nIdKategorie;
    // Blank is allowed here and leaves bIsRok false. A typed year must be a number from 0 up, and
    // the flag is set only after that check. The number of pages below follows the same rule.
    if (!strRok.isEmpty()) {
        if (!ui.editRok->GetAsInt(h.nRok) || h.nRok < 0) {
            h.nRok = -1;
            return fnChyba({33, ui.editRok});
        }
        h.bIsRok = true;
    }
    if (!strStrany.isEmpty()) {
        if (!ui.editStrany->GetAsInt(h.nStrany) || h.nStrany < 0) {
            h.nStrany = -1;
            return fnChyba({33, ui.editStrany});
        }
        h.bIsStrany = true;
    }
    // Written as a negated comparison so that NaN is refused as well; h.fCena < 0 would let it
    // through.
    if (!ui.editCena->GetAsFloat(h.fCena) || !(h.fCena >= 0.0f)) {
        return fnChyba({33, ui.editCena});
    }
    h.strSlova = KodovanaSlova();
    // The flags come from the cleaned texts, so a field with nothing but removable characters
    // counts as not given.
    h.bIsSlova = !h.strSlova.isEmpty();
    h.bIsVydavatel = !h.strVydavatel.isEmpty();
    h.bIsAnotace = !h.strAnotace.isEmpty();
    return true;
}

// The position in this list is the offset from m_nSlotKodu: editDatum, at index 4, has its history
// in slot m_nSlotKodu + 4. A field moved here has to be moved in UlozHistorii too.
QList<QWidget*> CFormularKnihy::PoleSHistorii() const {
    const Ui::CFormularKnihy& ui = *m_pUi;
    return {ui.editKodKnihy, ui.editPrirustek, ui.editNazev,     ui.editAutor,  ui.editDatum,
            ui.editCena,     ui.editRok,       ui.editVydavatel, ui.editStrany, ui.editAnotace};
}

void CFormularKnihy::UlozHistorii(const SHodnotyKnihy& h) const {
    CHistoriePoli& historie = Sluzby().HistoriePoli();
    // In the order of PoleSHistorii. An optional value that is missing is passed on as an empty
    // text and not skipped, otherwise the values behind it would land in the slots of other
    // fields.
    const QString hodnoty[] = {
        h.strKod,
        CeleCislo(h.nPrirustek),
        h.strNazev,
        h.strAutor,
        CisloNaText(h.nDatum),
        Cena(h.fCena),
        h.bIsRok ? CeleCislo(h.nRok) : QString(),
        h.strVydavatel,
        h.bIsStrany ? CeleCislo(h.nStrany) : QString(),
        h.strAnotace,
    };
    int nSlot = m_nSlotKodu;
    for (const QString& strHodnota : hodnoty) {
        historie.Uloz(strHodnota, nSlot++);
    }
    // The keywords are kept together as one coded entry, not word by word.
    historie.Uloz(h.strSlova, m_nSlotSlov);
}

// The entry field for a word and the list of words share one slot. 0 means a field without a
// history.
int CFormularKnihy::CisloHistorie(const QWidget* pPole) const {
    if (pPole == m_pUi->editSlovo || pPole == m_pUi->seznamSlov) {
        return m_nSlotSlov;
    }
    // The cast only satisfies the element type of the list; the widget is compared and not
    // changed.
    const qsizetype nPoradi = PoleSHistorii().indexOf(const_cast<QWidget*>(pPole));
    // With m_nSlotKodu equal to 10, editNazev at index 2 gives slot 12.
    return nPoradi < 0 ? 0 : m_nSlotKodu + static_cast<int>(nPoradi);
}

void CFormularKnihy::VlozHistorii(QWidget* pPole, const QString& strHodnota) {
    if (pPole == m_pUi->editSlovo || pPole == m_pUi->seznamSlov) {
        // The history holds whole sets of words, so the value goes into the list and the entry
        // field is left empty.
        NaplnSlova(strHodnota);
        m_pUi->editSlovo->clear();
    } else if (pPole == m_pUi->editAnotace) {
        m_pUi->editAnotace->setPlainText(strHodnota);
    } else if (auto* pEdit = qobject_cast<QLineEdit*>(pPole)) {
        pEdit->setText(strHodnota);
    }
}

// strText is what the calling field is to contain. For the keywords the list is filled directly,
// so the field gets an empty text instead of the coded words.
bool CFormularKnihy::PoleHistorie(CZREdit* pPole, QString& strText) {
    const int nSlot = CisloHistorie(pPole);
    if (nSlot == 0) {
        return false;
    }
    QString strHodnota;
    Sluzby().HistoriePoli().Nacti(strHodnota, nSlot);
    if (nSlot == m_nSlotSlov) {
        NaplnSlova(strHodnota);
        strText.clear();
    } else {
        strText = strHodnota;
    }
    return true;
}

bool CFormularKnihy::PoleEnter(CZREdit* pPole) {
    if (pPole == m_pUi->editSlovo) {
        PridejSlovo();
        // The focus stays in the entry field, so several words can be typed one after another.
        pPole->setFocus();
        return true;
    }
    // Enter confirms the code only in a form switched to searching by ZobrazHledani; elsewhere it
    // is left unhandled.
    if (pPole == m_pUi->editKodKnihy && m_bHledani) {
        Q_EMIT KodPotvrzen();
        return true;
    }
    return false;
}

// The annotation is a plain multi-line field: Ctrl+Space brings its history as in the typed
// fields.
bool CFormularKnihy::eventFilter(QObject* pObjekt, QEvent* pUdalost) {
    if (pObjekt == m_pUi->editAnotace && pUdalost->type() == QEvent::KeyPress) {
        const auto* pKlavesa = static_cast<QKeyEvent*>(pUdalost);
        // The modifiers are compared exactly, so Ctrl+Shift+Space goes on to the normal handling.
        // Returning true stops the key before the text field sees it.
        if (pKlavesa->key() == Qt::Key_Space && pKlavesa->modifiers() == Qt::ControlModifier) {
            QString strHodnota;
            Sluzby().HistoriePoli().Nacti(strHodnota, CisloHistorie(m_pUi->editAnotace));
            m_pUi->editAnotace->setPlainText(strHodnota);
            return true;
        }
    }
    return QWidget::eventFilter(pObjekt, pUdalost);
}

void CFormularKnihy::NovaKategorie() {
    // Looks for the action once more if it has not been found yet, and the check below goes by the
    // action's own state.
    ObnovNovouKategorii();
    if (m_pAkceNovaKategorie && m_pAkceNovaKategorie->isEnabled()) {
        m_pAkceNovaKategorie->trigger();
    }
}

// The frame's actions may be built after the form, so the button looks for its action
// whenever the form is shown.
void CFormularKnihy::ObnovNovouKategorii() {
    if (!m_pAkceNovaKategorie && m_pSluzby != nullptr) {
        m_pAkceNovaKategorie = m_pSluzby->Pohledy().AkcePrikazu(ID_NOVA_KATEGORIE);
        if (m_pAkceNovaKategorie) {
            // Connected only when the action has just been found, so repeated refreshes do not
            // pile up connections.
            connect(m_pAkceNovaKategorie, &QAction::changed, this,
                    &CFormularKnihy::ObnovNovouKategorii);
        }
    }
    // The title field stands for the lock set by Odemkni. The button itself cannot tell, because
    // it may be disabled on account of its action alone.
    const bool bOdemceno = m_pUi->editNazev->isEnabled();
    m_pUi->btnNovaKategorie->setEnabled(bOdemceno && m_pAkceNovaKategorie &&
                                        m_pAkceNovaKategorie->isEnabled());
}

void CFormularKnihy::showEvent(QShowEvent* pUdalost) {
    ObnovNovouKategorii();
    QWidget::showEvent(pUdalost);
}
