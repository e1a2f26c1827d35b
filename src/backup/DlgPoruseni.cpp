/*
 * Fills the dialog that shows the breaches found in converted data and turns its two buttons into
 * accept and reject.
 */
#include "backup/DlgPoruseni.h"

#include "common/Zpravy.h"
#include "controls/Ikony.h"
#include "ui_DlgPoruseni.h"

#include <QStyle>

CDlgPoruseni::CDlgPoruseni(const QStringList& poruseni, QWidget* pRodic)
    : QDialog(pRodic)
    , m_pUi(std::make_unique<Ui::CDlgPoruseni>()) {
    m_pUi->setupUi(this);
    m_pUi->lblIkona->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    m_pUi->lblOtazka->setText(TextZpravy(206).arg(poruseni.size()));
    QStringList radky = poruseni.mid(0, nNejviceVSeznamu);
    // With 250 breaches the list has 200 lines and a last one counting the other 50; with exactly
    // 200 there is no extra line.
    if (poruseni.size() > nNejviceVSeznamu) {
        radky.append(TextZpravy(207).arg(poruseni.size() - nNejviceVSeznamu));
    }
    m_pUi->textPoruseni->setPlainText(radky.join('\n'));
    connect(m_pUi->btnAno, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pUi->btnNe, &QPushButton::clicked, this, &QDialog::reject);
    // Enter pressed without reading must not replace the database, so "Ne" has both the default
    // and the focus.
    m_pUi->btnNe->setDefault(true);
    m_pUi->btnNe->setFocus();
}

CDlgPoruseni::~CDlgPoruseni() = default;
