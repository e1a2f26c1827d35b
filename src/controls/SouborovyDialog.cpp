/*
 * Runs the save, open and folder dialogs through one path: each public function packs its
 * arguments into a request, and Zobraz turns that into a modal QFileDialog or hands it to a
 * scripted replacement. Replacements form a chain through m_pPredchozi, headed by one static
 * pointer. They must be destroyed in the reverse order of their creation, or the head is set back
 * to the wrong object.
 */
#include "controls/SouborovyDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

namespace {

// Returns the pointer by reference, so the constructor and destructor below can assign to it.
CNahradaSouborovehoDialogu*& Nahrada() {
    static CNahradaSouborovehoDialogu* pNahrada = nullptr;
    return pNahrada;
}

QString Zobraz(QWidget* pRodic, const SDotazNaSoubor& dotaz) {
    if (Nahrada() != nullptr) {
        return Nahrada()->Odpoved(dotaz);
    }
    QFileDialog dialog(pRodic, dotaz.strTitulek, QString(), dotaz.strFiltr);
    if (dotaz.bSlozka) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setDirectory(dotaz.strVychozi);
        // setSidebarUrls replaces the whole list, so the extra folders are appended to the entries
        // already there.
        QList<QUrl> panel = dialog.sidebarUrls();
        for (const QString& strSlozka : dotaz.postranni) {
            panel.append(QUrl::fromLocalFile(strSlozka));
        }
        dialog.setSidebarUrls(panel);
        // This branch returns by itself, because the file modes, suffix and overwrite option below
        // concern files only.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
            return {};
        }
        return dialog.selectedFiles().constFirst();
    }
    dialog.setAcceptMode(dotaz.bUlozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(dotaz.bUlozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(dotaz.strPripona);
    // The option is a negative one, hence the inversion.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !dotaz.bPotvrditPrepsani);
    // Split in two for the dialog: "/data/a.txt" opens folder "/data" with "a.txt" proposed.
    const QFileInfo vychozi(dotaz.strVychozi);
    dialog.setDirectory(vychozi.absolutePath());
    dialog.selectFile(vychozi.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

CNahradaSouborovehoDialogu::CNahradaSouborovehoDialogu(const QList<QString>& soubory)
    : m_soubory(soubory)
    , m_pPredchozi(Nahrada()) {
    Nahrada() = this;
}

CNahradaSouborovehoDialogu::~CNahradaSouborovehoDialogu() {
    Nahrada() = m_pPredchozi;
}

QString CNahradaSouborovehoDialogu::Odpoved(const SDotazNaSoubor& dotaz) {
    // Noted before the answer is chosen, so requests made after the script has run out are
    // recorded too.
    m_dotazy.append(dotaz);
    // Each answer is used once, and takeFirst needs a non-empty list: after two files, a third
    // request gets an empty text.
    return m_soubory.isEmpty() ? QString() : m_soubory.takeFirst();
}

QString SouborUlozitJako(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                         const QString& strFiltr, const QString& strPripona,
                         bool bPotvrditPrepsani) {
    SDotazNaSoubor dotaz;
    dotaz.bUlozit = true;
    dotaz.strTitulek = strTitulek;
    dotaz.strVychozi = strVychozi;
    dotaz.strFiltr = strFiltr;
    dotaz.strPripona = strPripona;
    dotaz.bPotvrditPrepsani = bPotvrditPrepsani;
    return Zobraz(pRodic, dotaz);
}

QString SouborOtevrit(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                      const QString& strFiltr, const QString& strPripona) {
    SDotazNaSoubor dotaz;
    dotaz.strTitulek = strTitulek;
    dotaz.strVychozi = strVychozi;
    dotaz.strFiltr = strFiltr;
    dotaz.strPripona = strPripona;
    return Zobraz(pRodic, dotaz);
}

QString SlozkaVybrat(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                     const QStringList& postranni) {
    SDotazNaSoubor dotaz;
    dotaz.strTitulek = strTitulek;
    dotaz.strVychozi = strVychozi;
    dotaz.bSlozka = true;
    dotaz.postranni = postranni;
    return Zobraz(pRodic, dotaz);
}
