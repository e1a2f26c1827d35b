#pragma once

#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

// Answers every modal dialog that comes while it lives and notes the class of each, so a
// dialog that should not come is seen instead of blocking the test.
class CStrazDialogu {
public:
    explicit CStrazDialogu(std::function<void(QDialog*)> fnOdpoved);

    QStringList m_tridy;

private:
    QTimer m_casovac;
    QPointer<QDialog> m_pPosledni;
};
