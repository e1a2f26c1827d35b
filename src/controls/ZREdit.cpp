#include "controls/ZREdit.h"

#include <QKeyEvent>

CZREdit::CZREdit(QWidget* pParent)
    : QLineEdit(pParent) {}

void CZREdit::SetResType(ZRE_RESTYPE nTyp) {
    m_nTyp = nTyp;
}

bool CZREdit::GetAsInt(qint32&) const {
    return false;
}

bool CZREdit::GetAsLong(qint32&) const {
    return false;
}

bool CZREdit::GetAsFloat(float&) const {
    return false;
}

bool CZREdit::GetAsOleDate(QDate&) const {
    return false;
}

void CZREdit::keyPressEvent(QKeyEvent* pUdalost) {
    QLineEdit::keyPressEvent(pUdalost);
}
