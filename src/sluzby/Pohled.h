#pragma once

#include "sluzby/PozadavekPohledu.h"
#include "sluzby/TabulkaPrikazu.h"

class QWidget;

// One of the frame's three views, as the frame and the screens see it; each view is a widget
// that implements it. Commands go to the active view first; a command that neither the view
// nor the frame serves is disabled.
class CPohled {
public:
    virtual ~CPohled() = default;

    // The view's widget in the frame.
    virtual QWidget* Okno() const = 0;
    // 1 report view, 2 entry view, 3 search view.
    virtual int CisloPohledu() const = 0;

    // The view's table of commands answers, unless a view keeps its commands otherwise.
    virtual bool ObsluhujePrikaz(int nId) const { return m_prikazy.Obsluhuje(nId); }
    // Asked only for commands the view serves.
    virtual bool PrikazPovolen(int nId) const { return m_prikazy.Povolen(nId); }
    virtual void ProvedPrikaz(int nId) { m_prikazy.Proved(nId); }

    // The view switch asks this every time before it shows the view, right after creating
    // it too (the search view fills its category list here). False: the view could not be
    // made ready and has told the operator why; the switch drops it and shows the entry view.
    virtual bool PripravZobrazeni() { return true; }
    // The request the view is being shown for, after the frame has taken its size: the
    // report view takes the query, fills its list, then takes the heading and the kind.
    virtual void PrevezmiPozadavek(const PozadavekPohledu& /*pozadavek*/) {}
    // The entry view turns its sheet to the first page; the other views have none.
    virtual void NaPrvniStranku() {}
    // The help context of the help key pressed in this view.
    virtual int KontextNapovedy() const { return 1; }
    // The form whose section of that help the key opens: the view itself, or the part of it
    // the operator works in.
    virtual const QWidget* FormularNapovedy() const { return Okno(); }

protected:
    CTabulkaPrikazu m_prikazy;
};
