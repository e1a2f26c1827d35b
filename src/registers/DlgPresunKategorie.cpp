/*
 * Shows the books of two categories side by side and moves selected ones across, first only in the
 * two row models. Zvol loads a side when its category changes, Presun shifts rows between the
 * models, and Zapis collects the rows whose stored category differs from that of their side and
 * sends them to the database. While moves are pending, the category choice is locked and the write
 * buttons are enabled. A failed move or write goes through Zrus, which empties both sides.
 */
#include "registers/DlgPresunKategorie.h"

#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "controls/Seznam.h"
#include "operace/CteniKategorii.h"
#include "operace/ZmenyKategorii.h"
#include "registers/NaplneniKategorii.h"
#include "registers/SeznamRadku.h"
#include "registers/VzhledRegistru.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgPresunKategorie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStyle>
#include <new>
#include <utility>

namespace {

constexpr int nChybaPameti = 49;

} // namespace

CDlgPresunKategorie::CDlgPresunKategorie(CSluzby& sluzby, QWidget* pParent)
    : QDialog(pParent)
    , m_sluzby(sluzby)
    , m_pUi(std::make_unique<Ui::CDlgPresunKategorie>()) {
    Ui::CDlgPresunKategorie& ui = *m_pUi;
    ui.setupUi(this);
    UpravTlacitko(ui.ok, IKONA_OK);
    UpravTlacitko(ui.btnPouzit);
    UpravTlacitko(ui.storno, IKONA_STORNO);
    ui.btnDoprava->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ui.btnDoleva->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));
    PripojNapovedu(this, nNapovedaRegistru);

    for (int nStrana : {LEVA, PRAVA}) {
        m_apRadky[nStrana] =
            new CSeznamRadku({QStringLiteral("Kód"), QStringLiteral("Název")}, this);
        CSeznam* pKnihy = Knihy(nStrana);
        pKnihy->setModel(m_apRadky[nStrana]);
        pKnihy->setSelectionMode(QAbstractItemView::ExtendedSelection);
        pKnihy->NastavSirkySloupcu({{60, CSeznam::EObsah::Kod}, 148});
        // Connected after setModel, because that call gives the view a new selection model and the
        // signal has to come from that one.
        connect(pKnihy->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CDlgPresunKategorie::ObnovSipky);
    }
    connect(ui.btnVybratVseLevy, &QPushButton::clicked, this, [this] {
        Knihy(LEVA)->VyberVse();
        Knihy(LEVA)->setFocus();
    });
    connect(ui.btnVybratVsePravy, &QPushButton::clicked, this, [this] {
        Knihy(PRAVA)->VyberVse();
        Knihy(PRAVA)->setFocus();
    });
    connect(ui.btnInvertovatLevy, &QPushButton::clicked, this, [this] {
        Knihy(LEVA)->InvertujVyber();
        Knihy(LEVA)->setFocus();
    });
    connect(ui.btnInvertovatPravy, &QPushButton::clicked, this, [this] {
        Knihy(PRAVA)->InvertujVyber();
        Knihy(PRAVA)->setFocus();
    });
    // The argument is the side the books leave, so the right arrow takes them from the left list.
    connect(ui.btnDoprava, &QPushButton::clicked, this, [this] { Presun(LEVA); });
    connect(ui.btnDoleva, &QPushButton::clicked, this, [this] { Presun(PRAVA); });
    connect(ui.btnPouzit, &QPushButton::clicked, this, &CDlgPresunKategorie::Zapis);
    connect(ui.ok, &QPushButton::clicked, this, [this] {
        Zapis();
        accept();
    });
    connect(ui.storno, &QPushButton::clicked, this, &QDialog::reject);
}

CDlgPresunKategorie::~CDlgPresunKategorie() = default;

QComboBox* CDlgPresunKategorie::Vyber(int nStrana) const {
    return nStrana == LEVA ? m_pUi->comboLeva : m_pUi->comboPrava;
}

CSeznam* CDlgPresunKategorie::Knihy(int nStrana) const {
    return nStrana == LEVA ? m_pUi->seznamLevy : m_pUi->seznamPravy;
}

int CDlgPresunKategorie::exec() {
    for (int nStrana : {LEVA, PRAVA}) {
        if (const int nZprava = NaplnKategorie(m_sluzby.Databaze(), Vyber(nStrana))) {
            CZprava(nZprava).Zobraz();
            setResult(QDialog::Rejected);
            return QDialog::Rejected;
        }
        // Connected after the list is filled; an index change made during the filling would
        // otherwise load books through Zvol before the dialog is shown.
        connect(Vyber(nStrana), &QComboBox::currentIndexChanged, this,
                [this, nStrana] { Zvol(nStrana); });
    }
    NastavCekajici(false);
    ObnovSipky();
    Vyber(LEVA)->setFocus();
    return QDialog::exec();
}

void CDlgPresunKategorie::Zvol(int nStrana) {
    CSeznamRadku& seznam = Radky(nStrana);
    seznam.Vymaz();
    const QVariant id = Vyber(nStrana)->currentData();
    // Without a current item the data are an invalid QVariant, which becomes -1, the mark of a
    // side with no category.
    m_anKategorie[nStrana] = id.isValid() ? id.toInt() : -1;
    int nZprava = 0;
    if (m_anKategorie[nStrana] != -1) {
        CCekaciKurzor kurzor;
        QList<SKnihaKategorie> knihy;
        nZprava = NactiKnihyKategorie(m_sluzby.Databaze(), m_anKategorie[nStrana], knihy);
        try {
            QList<CSeznamRadku::SRadek> radky;
            for (const SKnihaKategorie& kniha : std::as_const(knihy)) {
                // The last value is the category the book was read with. It travels with the row
                // across the lists, and Zapis finds the moved books by it.
                radky.append({{kniha.strKod, kniha.strNazev}, kniha.nId, kniha.nKategorie});
            }
            seznam.Nastav(std::move(radky));
        } catch (const std::bad_alloc&) {
            nZprava = nChybaPameti;
        }
    }
    // Covers both a failed read and a lack of memory; the side returns to no choice, so rows and
    // category cannot disagree.
    if (nZprava != 0) {
        seznam.Vymaz();
        m_anKategorie[nStrana] = -1;
        // Without the block, resetting the index would call Zvol again from within itself.
        const QSignalBlocker blokace(Vyber(nStrana));
        Vyber(nStrana)->setCurrentIndex(-1);
        CZprava(nZprava).Zobraz();
    }
    ObnovSipky();
}

void CDlgPresunKategorie::Presun(int nZdroj) {
    if (m_anKategorie[LEVA] == -1) {
        CZprava(91).Zobraz();
        Vyber(LEVA)->setFocus();
        return;
    }
    if (m_anKategorie[PRAVA] == -1) {
        CZprava(92).Zobraz();
        Vyber(PRAVA)->setFocus();
        return;
    }
    if (m_anKategorie[LEVA] == m_anKategorie[PRAVA]) {
        CZprava(93).Zobraz();
        Vyber(LEVA)->setFocus();
        return;
    }
    CSeznamRadku& zdroj = Radky(nZdroj);
    CSeznamRadku& cil = Radky(nZdroj == LEVA ? PRAVA : LEVA);
    try {
        // Taking rows from the end keeps the remaining numbers valid. With rows 1, 3 and 4
        // selected, 4 goes first, so 1 and 3 still point at their books, and the target then
        // begins with the former rows 1, 3, 4.
        const QList<int> vybrane = Knihy(nZdroj)->VybraneRadky();
        // From the last row up, each to the top: the moved rows keep their order.
        for (auto it = vybrane.crbegin(); it != vybrane.crend(); ++it) {
            cil.VlozNahoru(zdroj.Odeber(*it));
        }
    } catch (const std::bad_alloc&) {
        CZprava(nChybaPameti).Zobraz();
        // The failure may come halfway, with a row already taken from the source and not yet in
        // the target, so both lists are discarded.
        Zrus();
        return;
    }
    NastavCekajici(true);
    ObnovSipky();
}

bool CDlgPresunKategorie::Zapis() {
    QList<SPresunKnihy> presuny;
    for (int nStrana : {LEVA, PRAVA}) {
        const QList<CSeznamRadku::SRadek>& radky = Radky(nStrana).Radky();
        for (auto it = radky.crbegin(); it != radky.crend(); ++it) {
            // With category 5 on the left and 8 on the right, a book read with 5 and now on the
            // right gives a move to 8 from 5. If it was moved back before the write, the values
            // agree and it is left out.
            if (it->nKategorie != m_anKategorie[nStrana]) {
                presuny.append({it->nId, m_anKategorie[nStrana], it->nKategorie});
            }
        }
    }
    int nZprava = 0;
    {
        CCekaciKurzor kurzor;
        nZprava = PresunKnihy(m_sluzby.Databaze(), presuny);
    }
    if (nZprava != 0) {
        CZprava(nZprava).Zobraz();
        Zrus();
        return false;
    }
    for (int nStrana : {LEVA, PRAVA}) {
        CSeznamRadku& seznam = Radky(nStrana);
        for (int nRadek = 0; nRadek < seznam.rowCount(); ++nRadek) {
            // The rows now carry the written category; otherwise the next write would list the
            // same moves again.
            seznam.Radek(nRadek).nKategorie = m_anKategorie[nStrana];
        }
    }
    NastavCekajici(false);
    // The callback is optional, and calling an empty std::function would throw. It also runs after
    // the apply button, while the dialog is still open.
    if (m_fnKategorieZmeneny) {
        m_fnKategorieZmeneny();
    }
    return true;
}

void CDlgPresunKategorie::Zrus() {
    for (int nStrana : {LEVA, PRAVA}) {
        Radky(nStrana).Vymaz();
        m_anKategorie[nStrana] = -1;
        // The side has already been emptied above, so Zvol must not run for the reset index.
        const QSignalBlocker blokace(Vyber(nStrana));
        Vyber(nStrana)->setCurrentIndex(-1);
    }
    NastavCekajici(false);
    ObnovSipky();
}

// The combo boxes and the write buttons are enabled in opposition. Changing a category with moves
// pending would reload that side and lose them.
void CDlgPresunKategorie::NastavCekajici(bool bCekajici) {
    Ui::CDlgPresunKategorie& ui = *m_pUi;
    ui.comboLeva->setEnabled(!bCekajici);
    ui.comboPrava->setEnabled(!bCekajici);
    ui.ok->setEnabled(bCekajici);
    ui.btnPouzit->setEnabled(bCekajici);
}

// An arrow is usable only while its source list has a selection. Methods that replace or move rows
// call this directly and do not rely on selectionChanged alone.
void CDlgPresunKategorie::ObnovSipky() {
    m_pUi->btnDoprava->setEnabled(Knihy(LEVA)->selectionModel()->hasSelection());
    m_pUi->btnDoleva->setEnabled(Knihy(PRAVA)->selectionModel()->hasSelection());
}

// Enter goes to "OK"; while there is nothing to write it only beeps.
void CDlgPresunKategorie::keyPressEvent(QKeyEvent* pUdalost) {
    // Qt reports the main Enter key and the one on the keypad as two different keys.
    const bool bEnter = pUdalost->key() == Qt::Key_Return || pUdalost->key() == Qt::Key_Enter;
    if (bEnter && !m_pUi->ok->isEnabled()) {
        QApplication::beep();
        pUdalost->accept();
        return;
    }
    QDialog::keyPressEvent(pUdalost);
}
