#pragma once

#include "sluzby/PozadavekPohledu.h"

class CPohled;
class QAction;

// What the screens ask of the frame's view switch. Without a frame it switches nothing and
// knows no view.
class CPrepinacPohledu {
public:
    // Shows the view of the request; it may rewrite the request (a search view that cannot be
    // made ready becomes the entry view).
    virtual void PrepniPohled(PozadavekPohledu& pozadavek) = 0;
    virtual CPohled* AktivniPohled() const = 0;
    // Whether the program has a view of that number to switch to.
    virtual bool ZnaPohled(int nPohled) const = 0;
    // Enables each command as its handler says. A view whose state changes without the focus
    // moving calls this so that the toolbar follows.
    virtual void AktualizujPrikazy() = 0;
    // The entry view's sheet turns to its first page (after a backup started from another
    // view), when the entry view exists.
    virtual void ZadavaniNaPrvniStranku() = 0;
    // The frame's action of a command id (one QAction per command); nullptr when there is no
    // frame or no such command. A page button that issues a frame command triggers it.
    virtual QAction* AkcePrikazu(int nId) const = 0;

protected:
    ~CPrepinacPohledu() = default;
};
