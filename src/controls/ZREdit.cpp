#include "controls/ZREdit.h"

#include "controls/RodicPole.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <cmath>

namespace {

bool JeEnter(const QKeyEvent* pKlavesa) {
    return (pKlavesa->key() == Qt::Key_Return || pKlavesa->key() == Qt::Key_Enter) &&
           (pKlavesa->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool JeKlavesaHistorie(const QKeyEvent* pKlavesa) {
    return pKlavesa->key() == Qt::Key_Space && pKlavesa->modifiers() == Qt::ControlModifier;
}

} // namespace

CZREdit::CZREdit(QWidget* pParent)
    : QLineEdit(pParent) {}

void CZREdit::SetResType(ZRE_RESTYPE nTyp) {
    m_nTyp = nTyp;
    if (nTyp == ZRE_INT && validator() == nullptr) {
        static const QRegularExpression reCele(QStringLiteral("\\s*[+-]?[0-9]*\\s*"));
        setValidator(new QRegularExpressionValidator(reCele, this));
    }
}

bool CZREdit::GetAsInt(qint32& nHodnota) const {
    static const QRegularExpression reCislo(QStringLiteral("^[+-]?[0-9]+$"));
    const QString strText = text().trimmed();
    if (!reCislo.match(strText).hasMatch()) {
        return false;
    }
    bool bOk = false;
    const qint32 nCislo = strText.toInt(&bOk, 10);
    if (!bOk) {
        return false;
    }
    nHodnota = nCislo;
    return true;
}

bool CZREdit::GetAsLong(qint32& nHodnota) const {
    return GetAsInt(nHodnota);
}

bool CZREdit::GetAsFloat(float& fHodnota) const {
    // Digits on at least one side of the separator; no exponent, no infinity, no groups.
    static const QRegularExpression reCislo(
        QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    QString strText = text().trimmed();
    if (!reCislo.match(strText).hasMatch()) {
        return false;
    }
    strText.replace(QLatin1Char(','), QLatin1Char('.'));
    bool bOk = false;
    const float fCislo = QLocale::c().toFloat(strText, &bOk);
    if (!bOk || !std::isfinite(fCislo)) {
        return false;
    }
    fHodnota = fCislo;
    return true;
}

bool CZREdit::GetAsOleDate(QDate& datum) const {
    static const QRegularExpression reDatum(
        QStringLiteral("^\\s*([0-9]{1,2})\\s*\\.\\s*([0-9]{1,2})\\s*\\.\\s*([0-9]{4})\\s*$"));
    const QRegularExpressionMatch shoda = reDatum.match(text());
    if (!shoda.hasMatch()) {
        return false;
    }
    const QDate novy(shoda.captured(3).toInt(), shoda.captured(2).toInt(),
                     shoda.captured(1).toInt());
    if (!novy.isValid()) {
        return false;
    }
    datum = novy;
    return true;
}

bool CZREdit::VlozHistorii() {
    CRodicPole* pRodic = Rodic();
    QString strHistorie;
    if (pRodic == nullptr || !pRodic->PoleHistorie(this, strHistorie)) {
        return false;
    }
    setText(strHistorie.left(nMaxDelkaHistorie));
    return true;
}

bool CZREdit::event(QEvent* pUdalost) {
    // The field keeps Ctrl+Space even when a menu command carries it as its shortcut, so the
    // history always goes to the field that has the focus.
    if (pUdalost->type() == QEvent::ShortcutOverride &&
        JeKlavesaHistorie(static_cast<QKeyEvent*>(pUdalost))) {
        pUdalost->accept();
        return true;
    }
    return QLineEdit::event(pUdalost);
}

void CZREdit::keyPressEvent(QKeyEvent* pUdalost) {
    if (JeKlavesaHistorie(pUdalost)) {
        VlozHistorii();
        pUdalost->accept();
        return;
    }
    if (JeEnter(pUdalost)) {
        CRodicPole* pRodic = Rodic();
        if (pRodic != nullptr && pRodic->PoleEnter(this)) {
            pUdalost->accept();
            return;
        }
    }
    // An Enter the parent did not take goes on, so the dialog's default button still works.
    QLineEdit::keyPressEvent(pUdalost);
}

CRodicPole* CZREdit::Rodic() const {
    // The search ends at the field's own window: a dialog's field never talks to the page
    // the dialog was opened from.
    for (QWidget* pPredek = parentWidget(); pPredek != nullptr; pPredek = pPredek->parentWidget()) {
        if (auto* pRodic = dynamic_cast<CRodicPole*>(pPredek)) {
            return pRodic;
        }
        if (pPredek->isWindow()) {
            break;
        }
    }
    return nullptr;
}
