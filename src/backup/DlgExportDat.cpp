/*
 * Runs the export dialog, which copies the live database to one file or to a series of volumes.
 * NastavRezim() keeps the two mode boxes opposite and the file field in step with them. Start()
 * settles the target and its questions while the database is still open, then closes it, copies,
 * and opens it again. The base class holds the shared controls, the progress and the closing and
 * opening of the database.
 */
#include "backup/DlgExportDat.h"

#include "backup/CestyZalohy.h"
#include "backup/SlozkaSvazku.h"
#include "backup/ZapisZalohy.h"
#include "common/MessageBox.h"
#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "controls/SouborovyDialog.h"
#include "ui_DlgExportDat.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

CDlgExportDat::CDlgExportDat(CSluzby& sluzby, QWidget* pRodic)
    : CDlgPrenosDat(sluzby, pRodic, QStringLiteral("%1 % hotovo"))
    , m_pUi(std::make_unique<Ui::CDlgExportDat>()) {
    Ui::CDlgExportDat& ui = *m_pUi;
    ui.setupUi(this);
    ui.lblIkona->setPixmap(IkonaCislo(IKONA_ZALOHA).pixmap(32, 32));
    ui.lblIkonaDisk->setPixmap(IkonaCislo(IKONA_DISK).pixmap(32, 32));
    ui.lblIkonaDisketa->setPixmap(IkonaCislo(IKONA_DISKETA).pixmap(32, 32));
    Pripoj({ui.editSoubor, ui.btnZmenit, ui.btnStart, ui.btnStorno, ui.pokrok, ui.lblPokrok});
    // The mode follows either box's state, however it was turned.
    connect(ui.chkPevnyDisk, &QCheckBox::toggled, this,
            [this](bool bZaskrtnuto) { NastavRezim(bZaskrtnuto); });
    connect(ui.chkDiskety, &QCheckBox::toggled, this,
            [this](bool bZaskrtnuto) { NastavRezim(!bZaskrtnuto); });
    connect(ui.btnZmenit, &QPushButton::clicked, this, [this] { VyberSoubor(true); });
    // Comes after Pripoj(), which also fills the file field: the text set here, with native
    // separators, is the one that stays.
    NastavRezim(true);
}

CDlgExportDat::~CDlgExportDat() = default;

void CDlgExportDat::NastavRezim(bool bPevnyDisk) {
    Ui::CDlgExportDat& ui = *m_pUi;
    {
        // Setting the other box here must not run the mode once more.
        const QSignalBlocker blokPevnyDisk(ui.chkPevnyDisk);
        const QSignalBlocker blokDiskety(ui.chkDiskety);
        ui.chkPevnyDisk->setChecked(bPevnyDisk);
        ui.chkDiskety->setChecked(!bPevnyDisk);
    }
    // Each switch sets the field anew, so a file chosen earlier is lost: coming back from
    // diskettes shows the default backup again.
    ui.editSoubor->setText(bPevnyDisk ? QDir::toNativeSeparators(VychoziZaloha()) : QString());
    ui.btnZmenit->setEnabled(bPevnyDisk);
}

QString CDlgExportDat::SlozkaSvazku(bool& bZvolena) {
    bZvolena = false;
    const QString strSlozka = SlozkaDiskety();
    // When SlozkaDisketyZProstredi() holds, the folder is returned even if it does not exist, and
    // the operator is not asked.
    if (SlozkaDisketyZProstredi() || QFileInfo(strSlozka).isDir()) {
        return strSlozka;
    }
    const QStringList media = VymenitelnaMedia();
    const QString strZvolena =
        SlozkaVybrat(this, QStringLiteral("Zvolte složku výměnného média (flash disku) pro zálohu"),
                     PocatekVolbyMedia(media), media);
    // Tells Start() that the folder is a new choice, to be remembered once the medium has proved
    // usable.
    bZvolena = !strZvolena.isEmpty();
    return strZvolena;
}

void CDlgExportDat::Start() {
    CZapisZalohy zapis(this);
    if (m_pUi->chkPevnyDisk->isChecked()) {
        // The field shows native separators; the path checks and the writer get Qt's form.
        const QString strCil = QDir::fromNativeSeparators(Soubor());
        if (strCil.isEmpty()) {
            CZprava(98).Zobraz();
            return;
        }
        // Creating the backup there would cut the live database or the settings short while
        // they are in use; the exclusive lock does not stop that.
        if (JeChranenySoubor(strCil)) {
            CZprava(99).Zobraz();
            return;
        }
        if (QFileInfo::exists(strCil) &&
            ZRMessageBox({}, TextZpravy(ETextZpravy::OtazkaPrepsatZalohu), ZPRAVA_OTAZKA,
                         TLACITKA_ANO_NE) != IDANO) {
            return;
        }
        QDir().mkpath(SlozkaExportu());
        if (!zapis.PripravSoubor(strCil)) {
            return;
        }
    } else {
        bool bZvolena = false;
        const QString strSlozka = SlozkaSvazku(bZvolena);
        if (strSlozka.isEmpty()) {
            return;
        }
        if (!zapis.PripravDiskety(PrvniSvazekDiskety(strSlozka))) {
            // A medium that takes no file is not asked for again: the next export lets the
            // operator choose another.
            if (!SlozkaDisketyZProstredi()) {
                ZapamatujSlozkuDiskety(QString());
            }
            return;
        }
        // Remembered only after the first volume could be prepared. A failure to remember is
        // reported, but the export goes on.
        if (bZvolena && !ZapamatujSlozkuDiskety(strSlozka)) {
            CZprava(236).Zobraz();
        }
    }

    // Every early return is above this line, so a cancelled or refused export leaves the database
    // open. From here on the code must reach OtevriDatabazi(), also when the copy fails.
    ZavriDatabazi();
    ZacniKopii();
    const bool bHotovo = zapis.Zapis(ZivaDatabaze());
    if (bHotovo) {
        ZRMessageBox({}, TextZpravy(ETextZpravy::ExportDokoncen), ZPRAVA_INFORMACE, TLACITKA_OK);
    } else {
        ZRMessageBox({}, TextZpravy(ETextZpravy::ExportNedokoncen), ZPRAVA_VAROVANI, TLACITKA_OK);
    }
    m_pUi->pokrok->setValue(0);
    UkonciKopii();
    // On failure OtevriDatabazi() has already rejected the dialog and queued the program's end, so
    // accept() must not follow.
    if (OtevriDatabazi()) {
        accept();
    }
}
