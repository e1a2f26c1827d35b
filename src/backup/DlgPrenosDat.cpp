#include "backup/DlgPrenosDat.h"

#include "backup/CestyZalohy.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/SouborovyDialog.h"
#include "controls/ZREdit.h"
#include "controls/xShadeButton.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "sluzby/Napoveda.h"
#include "sluzby/Sluzby.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QShortcut>
#include <new>

namespace {

constexpr int nKontextNapovedy = 9;
constexpr int nIkonaStart = 142;
constexpr int nIkonaStorno = 143;
// A repaint after every block cost the copy a fifth of its speed; some thirty a second keep
// the bar moving and both windows painted.
constexpr qint64 nMsMeziPrekreslenimi = 33;

} // namespace

CDlgPrenosDat::CDlgPrenosDat(CSluzby& sluzby, QWidget* pRodic, QString strPokrok)
    : QDialog(pRodic)
    , m_sluzby(sluzby)
    , m_strPokrok(std::move(strPokrok)) {
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this,
            [this] { OtevriNapovedu(nKontextNapovedy, this); });
}

CDlgPrenosDat::~CDlgPrenosDat() = default;

void CDlgPrenosDat::Pripoj(const SOvladace& ovladace) {
    m_ov = ovladace;
    m_ov.pStart->SetIcon(nIkonaStart, CxShadeButton::BS_LEFT);
    m_ov.pStorno->SetIcon(nIkonaStorno, CxShadeButton::BS_LEFT);
    for (CxShadeButton* pTlacitko : {m_ov.pStart, m_ov.pStorno}) {
        pTlacitko->SetShade(0, 0, 10, 0, 0);
    }
    m_ov.pSoubor->setReadOnly(true);
    m_ov.pSoubor->setText(VychoziZaloha());
    m_ov.pPokrok->setRange(0, 100);
    m_ov.pPokrok->setValue(0);
    m_ov.pTextPokroku->setText(QStringLiteral("0 % hotovo"));
    connect(m_ov.pStart, &QPushButton::clicked, this, [this] {
        if (!m_bKopie) {
            Start();
        }
    });
    connect(m_ov.pStorno, &QPushButton::clicked, this, &CDlgPrenosDat::reject);
    m_ov.pStart->setDefault(true);
    m_ov.pStart->setFocus();
}

QString CDlgPrenosDat::Soubor() const {
    return m_ov.pSoubor->text().trimmed();
}

void CDlgPrenosDat::VyberSoubor(bool bUlozit) {
    const QString strSlozka = SlozkaExportu();
    QDir().mkpath(strSlozka);
    const QString strTitulek = QStringLiteral("Zadejte jméno záložního souboru");
    const QString strVychozi = QDir(strSlozka).filePath(QStringLiteral("*.tzl"));
    const QString strFiltr = QStringLiteral("Záložní soubory (*.tzl)");
    const QString strPripona = QStringLiteral("tzl");
    const QString strVybrany =
        bUlozit ? SouborUlozitJako(this, strTitulek, strVychozi, strFiltr, strPripona, false)
                : SouborOtevrit(this, strTitulek, strVychozi, strFiltr, strPripona);
    if (!strVybrany.isEmpty()) {
        m_ov.pSoubor->setText(QDir::toNativeSeparators(QFileInfo(strVybrany).absoluteFilePath()));
    }
}

void CDlgPrenosDat::reject() {
    if (!m_bKopie) {
        QDialog::reject();
    }
}

// Every button and box of the form waits: the mode boxes of the export would otherwise turn
// "Změnit..." on again while the copy runs.
void CDlgPrenosDat::ZacniKopii() {
    m_bKopie = true;
    m_vypnute.clear();
    for (QAbstractButton* pTlacitko : findChildren<QAbstractButton*>()) {
        if (pTlacitko->isEnabled()) {
            pTlacitko->setEnabled(false);
            m_vypnute.append(pTlacitko);
        }
    }
    m_pKurzor = std::make_unique<CCekaciKurzor>();
    m_casPrekresleni.invalidate();
}

void CDlgPrenosDat::UkonciKopii() {
    m_pKurzor.reset();
    for (QAbstractButton* pTlacitko : std::as_const(m_vypnute)) {
        pTlacitko->setEnabled(true);
    }
    m_vypnute.clear();
    m_bKopie = false;
}

// The waiting events go through with the bar: the dialog and the main window stay painted.
// The end is always shown.
void CDlgPrenosDat::Pokrok(int nProcent) {
    if (nProcent < 100 && m_casPrekresleni.isValid() &&
        m_casPrekresleni.elapsed() < nMsMeziPrekreslenimi) {
        return;
    }
    m_casPrekresleni.start();
    if (nProcent != m_ov.pPokrok->value()) {
        m_ov.pPokrok->setValue(nProcent);
        m_ov.pTextPokroku->setText(m_strPokrok.arg(nProcent));
    }
    QCoreApplication::processEvents();
}

void CDlgPrenosDat::ZacniFazi(const QString& strPokrok) {
    m_strPokrok = strPokrok;
    // Room for the phase's widest text, so that the bar keeps its width while it fills.
    m_ov.pTextPokroku->setMinimumWidth(
        m_ov.pTextPokroku->fontMetrics().horizontalAdvance(m_strPokrok.arg(100)));
    m_ov.pPokrok->setValue(0);
    m_ov.pTextPokroku->setText(m_strPokrok.arg(0));
    QCoreApplication::processEvents();
    m_casPrekresleni.start();
}

void CDlgPrenosDat::ZavriDatabazi() {
    NaDatabazi(m_sluzby, false, [](CDatabaze& db) {
        db.Close();
        return true;
    });
}

bool CDlgPrenosDat::OtevriDatabazi() {
    try {
        m_sluzby.Databaze().Open(ZivaDatabaze());
        return true;
    } catch (const CDatabazovaChyba&) {
    } catch (const std::bad_alloc&) {
    }
    QApplication::beep();
    CZprava(2).Zobraz();
    m_bAplikaceKonci = true;
    QDialog::reject();
    // Posted, as closing the main window would be: the dialog's own loop ends first.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                              Qt::QueuedConnection);
    return false;
}
