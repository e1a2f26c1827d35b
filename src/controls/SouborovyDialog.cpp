#include "controls/SouborovyDialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

CNahradaSouborovehoDialogu*& Nahrada() {
    static CNahradaSouborovehoDialogu* pNahrada = nullptr;
    return pNahrada;
}

QString Zobraz(QWidget* pRodic, const SDotazNaSoubor& dotaz) {
    if (Nahrada() != nullptr) {
        return Nahrada()->Odpoved(dotaz);
    }
    QFileDialog dialog(pRodic, dotaz.strTitulek, QString(), dotaz.strFiltr);
    dialog.setAcceptMode(dotaz.bUlozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(dotaz.bUlozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(dotaz.strPripona);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !dotaz.bPotvrditPrepsani);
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
    m_dotazy.append(dotaz);
    return m_soubory.isEmpty() ? QString() : m_soubory.takeFirst();
}

QString SouborUlozitJako(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                         const QString& strFiltr, const QString& strPripona,
                         bool bPotvrditPrepsani) {
    return Zobraz(pRodic, {true, strTitulek, strVychozi, strFiltr, strPripona, bPotvrditPrepsani});
}

QString SouborOtevrit(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                      const QString& strFiltr, const QString& strPripona) {
    return Zobraz(pRodic, {false, strTitulek, strVychozi, strFiltr, strPripona, true});
}
