#pragma once

#include <QObject>

// Gives every read-only text field the desktop's read-only look (the window's background in
// place of the field's white), so the operator sees at once what cannot be typed into.
// Installed once on the application; it follows a field whose read-only state changes.
class CVzhledJenProCteni : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;
};
