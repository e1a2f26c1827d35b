#include "backup/DlgImportDat.h"

#include "backup/CestyZalohy.h"
#include "backup/CteniZalohy.h"
#include "backup/DlgPoruseni.h"
#include "backup/KontrolaObsahu.h"
#include "backup/NahradaDatabaze.h"
#include "backup/Soubor.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "data/Schema.h"
#include "jet/PrevodZalohy.h"
#include "sluzby/Oznameni.h"
#include "sluzby/Sluzby.h"
#include "ui_DlgImportDat.h"

#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

QString PrevodJet() {
    return QDir(SlozkaTemp()).absoluteFilePath(QStringLiteral("Tmp_jet.dat"));
}

// A refused restore leaves nothing in Temp/: neither the restored file nor its conversion.
void UklidTemp() {
    for (const QString& strSoubor : {NovaDatabaze(), PrevodJet()}) {
        QFile::remove(strSoubor);
        QFile::remove(strSoubor + QStringLiteral("-journal"));
    }
}

} // namespace

CDlgImportDat::CDlgImportDat(CSluzby& sluzby, QWidget* pRodic)
    : CDlgPrenosDat(sluzby, pRodic, QStringLiteral("%1% hotovo"))
    , m_pUi(std::make_unique<Ui::CDlgImportDat>()) {
    Ui::CDlgImportDat& ui = *m_pUi;
    ui.setupUi(this);
    ui.lblIkona->setPixmap(IkonaCislo(IKONA_OBNOVA).pixmap(32, 32));
    Pripoj({ui.editSoubor, ui.btnZmenit, ui.btnStart, ui.btnStorno, ui.pokrok, ui.lblPokrok});
    ui.editSoubor->setText(QDir::toNativeSeparators(VychoziZaloha()));
    // An open dialog: a save dialog would ask whether to replace the backup chosen.
    connect(ui.btnZmenit, &QPushButton::clicked, this, [this] { VyberSoubor(false); });
}

CDlgImportDat::~CDlgImportDat() = default;

void CDlgImportDat::Start() {
    const QString strZdroj = QDir::fromNativeSeparators(Soubor());
    if (strZdroj.isEmpty()) {
        CZprava(98).Zobraz();
        return;
    }
    if (ZRMessageBox({}, TextZpravy(ETextZpravy::OtazkaObnovy), ZPRAVA_OTAZKA, TLACITKA_ANO_NE) !=
        IDANO) {
        return;
    }
    QDir().mkpath(SlozkaTemp());
    CSoubor vystup;
    if (!vystup.Vytvor(NovaDatabaze())) {
        CZprava(101).Zobraz();
        return;
    }
    ZacniKopii();
    const bool bPripravena = PripravNovouDatabazi(strZdroj, vystup);
    UkonciKopii();
    if (!bPripravena || !PrijmiPoruseni()) {
        UklidTemp();
        reject();
        return;
    }
    ZavriDatabazi();
    if (!NahradDatabazi(NovaDatabaze(), ZivaDatabaze(), StaraDatabaze())) {
        // The old database is still in its place.
        CZprava(104).Zobraz();
        if (OtevriDatabazi()) {
            reject();
        }
        return;
    }
    if (!OtevriDatabazi()) {
        return;
    }
    if (m_bPrevedenoZJet) {
        ZRMessageBox({}, TextZpravy(ETextZpravy::ZalohaPrevedenaZJet), ZPRAVA_INFORMACE,
                     TLACITKA_OK);
    }
    ZRMessageBox({}, TextZpravy(ETextZpravy::ObnovaDokoncena), ZPRAVA_INFORMACE, TLACITKA_OK);
    Q_EMIT m_sluzby.Oznameni().DataObnovena();
    accept();
}

// A backup made on the earlier platform holds its Jet database: it is converted into this
// program's form, and the converted file then takes the restored file's place and passes the
// same check as any other.
bool CDlgImportDat::PrevedZJet() {
    m_bPrevedenoZJet = false;
    m_poruseni.clear();
    const QString strPrevod = PrevodJet();
    QFile::remove(strPrevod);
    const QList<STabulka>& tabulky = PopisTabulek();
    bool bFaze = false;
    const SPrevodZalohy prevod = PrevedZalohuJet(
        NovaDatabaze(), strPrevod,
        [this, &tabulky, &bFaze](const QString& strTabulka, qint64 nHotovo, qint64 nCelkem) {
            if (!bFaze) {
                ZacniFazi(QStringLiteral("Převod dat: %1% hotovo"));
                bFaze = true;
            }
            qsizetype nTabulka = 0;
            while (nTabulka < tabulky.size() && tabulky.at(nTabulka).strJmeno != strTabulka) {
                ++nTabulka;
            }
            const qint64 nVTabulce = nCelkem > 0 ? nHotovo * 100 / nCelkem : 100;
            Pokrok(int((nTabulka * 100 + nVTabulce) / tabulky.size()));
        });
    switch (prevod.vysledek) {
    case EPrevodZalohy::NeniJet:
        return true;
    case EPrevodZalohy::CiziJet:
        CZprava(102).Zobraz();
        return false;
    case EPrevodZalohy::ChybiCtenar:
        CZprava(205).Zobraz();
        return false;
    case EPrevodZalohy::ChybaZapisu:
        CZprava(101).Zobraz();
        return false;
    case EPrevodZalohy::Prevedeno:
        break;
    }
    if (std::rename(QFile::encodeName(strPrevod).constData(),
                    QFile::encodeName(NovaDatabaze()).constData()) != 0) {
        CZprava(101).Zobraz();
        return false;
    }
    m_bPrevedenoZJet = true;
    m_poruseni = prevod.poruseni;
    return true;
}

// A backup whose bytes are whole may still hold something else than a library (a foreign
// SQLite file, a database damaged before it was backed up): it must not replace a working
// one. All of this runs while the live database is open and untouched.
bool CDlgImportDat::PripravNovouDatabazi(const QString& strZdroj, CSoubor& vystup) {
    CCteniZalohy cteni(this);
    if (!cteni.Cti(strZdroj, vystup)) {
        return false;
    }
    if (!PrevedZJet()) {
        return false;
    }
    ZacniFazi(QStringLiteral("Kontrola dat: %1% hotovo"));
    if (!JeDatabaziProgramu(NovaDatabaze(), [this](int nProcent) { Pokrok(nProcent); })) {
        CZprava(102).Zobraz();
        return false;
    }
    return true;
}

bool CDlgImportDat::PrijmiPoruseni() {
    if (m_poruseni.isEmpty()) {
        return true;
    }
    CDlgPoruseni dotaz(m_poruseni, this);
    return dotaz.exec() == QDialog::Accepted;
}
