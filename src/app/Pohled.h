#pragma once

#include <QWidget>

// One of the frame's three views. Commands go to the active view first; a command that
// neither the view nor the frame serves is disabled.
class CPohled : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // 1 report view, 2 entry view, 3 search view.
    virtual int CisloPohledu() const = 0;

    virtual bool ObsluhujePrikaz(int nId) const = 0;
    // Asked only for commands the view serves.
    virtual bool PrikazPovolen(int /*nId*/) const { return true; }
    virtual void ProvedPrikaz(int nId) = 0;
};
