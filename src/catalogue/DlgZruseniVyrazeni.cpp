#include "catalogue/DlgZruseniVyrazeni.h"

#include "ui_DlgZruseniVyrazeni.h"

#include "app/Napoveda.h"
#include "common/Datum.h"
#include "common/Vstup.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/KontrolaZnaku.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "desk/DatabazeAplikace.h"
#include "desk/DlgVyberKnihy.h"

#include <QShortcut>
#include <new>

namespace {

// No help topic of its own: the desk's.
constexpr int nKontextNapovedy = 3;

QString TextData(qint32 nDatum) {
    return nDatum == nZadneDatum ? QString() : CisloNaText(nDatum);
}

} // namespace

CDlgZruseniVyrazeni::CDlgZruseniVyrazeni(QWidget* pParent)
    : QDialog(pParent)
    , m_pUi(std::make_unique<Ui::CDlgZruseniVyrazeni>()) {
    m_pUi->setupUi(this);
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    ui.obrazek->setPixmap(IkonaCislo(IKONA_KNIHA_ZPET).pixmap(QSize(32, 32)));
    QFont pismo = ui.lblNadpis->font();
    pismo.setBold(true);
    ui.lblNadpis->setFont(pismo);
    ui.btnOK->SetIcon(IKONA_OK, CxShadeButton::BS_LEFT);
    ui.btnStorno->SetIcon(IKONA_STORNO, CxShadeButton::BS_LEFT);
    for (CxShadeButton* pTlacitko : {ui.btnHledat, ui.btnNalistovat, ui.btnOK, ui.btnStorno}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }
    connect(ui.btnHledat, &QPushButton::clicked, this, &CDlgZruseniVyrazeni::Hledej);
    connect(ui.btnNalistovat, &QPushButton::clicked, this, &CDlgZruseniVyrazeni::Nalistuj);
    connect(ui.btnOK, &QPushButton::clicked, this, &CDlgZruseniVyrazeni::NaOK);
    connect(ui.btnStorno, &QPushButton::clicked, this, &QDialog::reject);
    connect(new QShortcut(Qt::Key_F1, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgZruseniVyrazeni::~CDlgZruseniVyrazeni() = default;

int CDlgZruseniVyrazeni::exec() {
    if (const int nZprava = NaplnKategorie(); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        return QDialog::Rejected;
    }
    Reset();
    return QDialog::exec();
}

int CDlgZruseniVyrazeni::NaplnKategorie() {
    QComboBox& combo = *m_pUi->comboKategorie;
    combo.clear();
    try {
        CCekaciKurzor kurzor;
        CSetKategorie kategorie(&DatabazeAplikace());
        kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT"));
        for (; !kategorie.IsEOF(); kategorie.MoveNext()) {
            combo.addItem(kategorie.m_NAZEV, kategorie.m_ID_KATEGORIE_KATEGORIE);
        }
    } catch (const CDatabazovaChyba&) {
        combo.clear();
        return 123;
    } catch (const std::bad_alloc&) {
        combo.clear();
        return 49;
    }
    return 0;
}

void CDlgZruseniVyrazeni::Reset() {
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    m_nIdKnihy = -1;
    ui.comboKategorie->setCurrentIndex(-1);
    for (QLineEdit* pPole : {static_cast<QLineEdit*>(ui.editKodKnihy), ui.editNazev, ui.editAutor,
                             ui.editPorizeno, ui.editVyrazeno}) {
        pPole->clear();
    }
    ui.editKodKnihy->setReadOnly(false);
    ui.comboKategorie->setEnabled(false);
    ui.btnHledat->setEnabled(true);
    ui.btnNalistovat->setEnabled(true);
    ui.editKodKnihy->setFocus();
}

bool CDlgZruseniVyrazeni::PoleEnter(CZREdit* pPole) {
    if (pPole != m_pUi->editKodKnihy || m_nIdKnihy != -1) {
        return false;
    }
    Hledej();
    return true;
}

void CDlgZruseniVyrazeni::Selhani() {
    CZprava(123).Zobraz();
    done(QDialog::Rejected);
}

void CDlgZruseniVyrazeni::Hledej() {
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    const QString strKod = Vycisti(ui.editKodKnihy->text());
    ui.editKodKnihy->setText(strKod);
    if (strKod.isEmpty()) {
        CZprava(121).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    if (!KontrolaZnaku(strKod, ui.editKodKnihy)) {
        return;
    }
    try {
        CCekaciKurzor kurzor;
        CSetKnihy knihy(&DatabazeAplikace());
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEmpty()) {
            CZprava(122).Zobraz();
            ui.editKodKnihy->setFocus();
            return;
        }
        ui.editNazev->setText(knihy.m_NAZEV);
        ui.editAutor->setText(knihy.m_AUTOR);
        ui.editPorizeno->setText(TextData(knihy.m_DATUM_PORIZENI));
        ui.editVyrazeno->setText(TextData(knihy.m_DATUM_VYRAZENI));
        m_nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
    } catch (const CDatabazovaChyba&) {
        Selhani();
        return;
    }
    ui.editKodKnihy->setReadOnly(true);
    ui.comboKategorie->setEnabled(true);
    ui.comboKategorie->setCurrentIndex(-1);
    ui.btnHledat->setEnabled(false);
    ui.btnNalistovat->setEnabled(false);
    ui.btnOK->setFocus();
}

void CDlgZruseniVyrazeni::Nalistuj() {
    CDlgVyberKnihy dialog(this);
    dialog.m_strVyzva = QStringLiteral("Vyberte knihu ze seznamu vyřazených knih.");
    dialog.m_strSQL =
        QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.VYRAZENO ORDER BY KNIHY.KOD DESC");
    if (dialog.exec() != QDialog::Accepted || dialog.m_strKod.isEmpty()) {
        return;
    }
    m_pUi->editKodKnihy->setText(dialog.m_strKod);
    Hledej();
}

void CDlgZruseniVyrazeni::NaOK() {
    Ui::CDlgZruseniVyrazeni& ui = *m_pUi;
    if (m_nIdKnihy == -1) {
        CZprava(121).Zobraz();
        ui.editKodKnihy->setFocus();
        return;
    }
    if (ui.comboKategorie->currentIndex() < 0) {
        CZprava(124).Zobraz();
        ui.comboKategorie->setFocus();
        return;
    }
    try {
        CCekaciKurzor kurzor;
        CDatabaze& db = DatabazeAplikace();
        CTransakce transakce(db);
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY = ?"),
                   {m_nIdKnihy});
        if (knihy.IsEmpty()) {
            throw CDatabazovaChyba(QStringLiteral("Vyřazená kniha už neexistuje."));
        }
        knihy.Edit();
        knihy.m_VYRAZENO = false;
        knihy.m_DATUM_VYRAZENI = nZadneDatum;
        knihy.m_ID_KATEGORIE_KNIHY = ui.comboKategorie->currentData().toInt();
        knihy.Update();
        transakce.Potvrd();
    } catch (const CDatabazovaChyba&) {
        Selhani();
        return;
    }
    m_bZruseno = true;
    Reset();
}
