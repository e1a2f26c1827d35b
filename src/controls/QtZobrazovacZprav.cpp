#include "controls/QtZobrazovacZprav.h"

#include "controls/Ikony.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon IkonaDruhu(int nDruh) {
    switch (nDruh) {
    case ZPRAVA_INFORMACE:
        return QMessageBox::Information;
    case ZPRAVA_OTAZKA:
        return QMessageBox::Question;
    case ZPRAVA_VAROVANI:
        return QMessageBox::Warning;
    default:
        return QMessageBox::Critical;
    }
}

struct STlacitka {
    QMessageBox::StandardButtons tlacitka;
    QMessageBox::StandardButton vychozi;
    QMessageBox::StandardButton zruseni;
};

STlacitka TlacitkaSady(int nTlacitka) {
    switch (nTlacitka) {
    case TLACITKA_ANO_NE:
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case TLACITKA_POKRACOVAT:
        // Enter alone must not start what cannot be undone.
        return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No};
    case TLACITKA_OK_VYZVA:
        return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    }
}

int KodOdpovedi(QMessageBox::StandardButton tlacitko) {
    switch (tlacitko) {
    case QMessageBox::Yes:
        return IDANO;
    case QMessageBox::Ok:
        return IDOK;
    default:
        return IDNE;
    }
}

} // namespace

int CQtZobrazovacZprav::Zobraz(const SZpravaBox& zprava) {
    const STlacitka sada = TlacitkaSady(zprava.nTlacitka);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(zprava.strTitulek.isEmpty() ? strVychoziTitulek : zprava.strTitulek);
    // Plain text: the catalogue's \n are line breaks and nothing in a text is markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(zprava.strText);
    box.setIcon(IkonaDruhu(zprava.nDruh));
    if (zprava.nIkona != 0) {
        const QIcon ikona = IkonaCislo(zprava.nIkona);
        if (!ikona.isNull()) {
            box.setIconPixmap(ikona.pixmap(QSize(32, 32), box.devicePixelRatioF()));
        }
    }
    box.setStandardButtons(sada.tlacitka);
    box.setDefaultButton(sada.vychozi);
    box.setEscapeButton(sada.zruseni);
    box.exec();
    QAbstractButton* pStisknute = box.clickedButton();
    return KodOdpovedi(pStisknute != nullptr ? box.standardButton(pStisknute) : sada.zruseni);
}
