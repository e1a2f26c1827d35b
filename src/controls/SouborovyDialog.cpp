#include "controls/SouborovyDialog.h"

#include <QFileDialog>

namespace {

CNahradaSouborovehoDialogu*& Nahrada() {
    static CNahradaSouborovehoDialogu* pNahrada = nullptr;
    return pNahrada;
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
                         const QString& strFiltr) {
    if (Nahrada() != nullptr) {
        return Nahrada()->Odpoved({true, strTitulek, strVychozi, strFiltr});
    }
    return QFileDialog::getSaveFileName(pRodic, strTitulek, strVychozi, strFiltr);
}

QString SouborOtevrit(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                      const QString& strFiltr) {
    if (Nahrada() != nullptr) {
        return Nahrada()->Odpoved({false, strTitulek, strVychozi, strFiltr});
    }
    return QFileDialog::getOpenFileName(pRodic, strTitulek, strVychozi, strFiltr);
}
