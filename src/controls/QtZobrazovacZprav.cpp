#include "controls/QtZobrazovacZprav.h"

#include "controls/Ikony.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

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
    case TLACITKA_ANO_NE_ZRUSIT:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    }
}

int KodOdpovedi(QMessageBox::StandardButton tlacitko, int nTlacitka) {
    switch (tlacitko) {
    case QMessageBox::Yes:
        return IDANO;
    case QMessageBox::Ok:
        return IDOK;
    case QMessageBox::Cancel:
        return nTlacitka == TLACITKA_ANO_NE_ZRUSIT ? IDZRUSIT : IDNE;
    default:
        return IDNE;
    }
}

// The texts come broken into lines where they should be. QMessageBox wraps anything wider
// than half the screen (at most 500 pixels) again, which tears those lines apart; a spacer
// as wide as the longest line keeps them whole, up to the widest box QMessageBox allows
// (beyond that it would break the lines inside words).
void RozsirNaRadky(QMessageBox& box, const QString& strText) {
    auto* pMrizka = qobject_cast<QGridLayout*>(box.layout());
    const auto* pPopisek = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (pMrizka == nullptr || pPopisek == nullptr) {
        return;
    }
    const QFontMetrics metriky(pPopisek->font());
    int nNejsirsi = 0;
    for (const QString& strRadek : strText.split(QLatin1Char('\n'))) {
        nNejsirsi = qMax(nNejsirsi, metriky.horizontalAdvance(strRadek));
    }
    // Room for the icon column beside the text.
    const int nSirka = nNejsirsi + 64;
    const QScreen* pObrazovka = box.screen();
    const int nNejvic =
        pObrazovka != nullptr ? pObrazovka->availableGeometry().width() - 80 : nSirka;
    pMrizka->addItem(new QSpacerItem(qMin(nSirka, nNejvic), 0, QSizePolicy::Minimum),
                     pMrizka->rowCount(), 0, 1, pMrizka->columnCount());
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
    // After the icon: setting it builds the box's layout anew.
    RozsirNaRadky(box, zprava.strText);
    box.setEscapeButton(sada.zruseni);
    box.exec();
    QAbstractButton* pStisknute = box.clickedButton();
    return KodOdpovedi(pStisknute != nullptr ? box.standardButton(pStisknute) : sada.zruseni,
                       zprava.nTlacitka);
}
