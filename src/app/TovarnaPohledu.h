#pragma once

#include "desk/ViewZadavani.h"

#include <QHash>
#include <QList>
#include <functional>

class CPohled;
class CSluzby;
class QWidget;

// Makes the frame's views by their number the first time each is asked for, with the services
// the frame hands them.
class CTovarnaPohledu {
public:
    using FnVytvor = std::function<CPohled*(CSluzby& sluzby, QWidget* pRodic)>;

    // The views of the program.
    static CTovarnaPohledu Program();

    void Registruj(int nPohled, FnVytvor fnVytvor);
    bool Zna(int nPohled) const { return m_vyrobci.contains(nPohled); }
    // nullptr when no view of that number is known.
    CPohled* Vytvor(int nPohled, CSluzby& sluzby, QWidget* pRodic) const;

private:
    QHash<int, FnVytvor> m_vyrobci;
};

// The six pages of the entry view's sheet, in their order: the desk's and the catalogue's.
QList<CViewZadavani::SStranka> StrankyZadavani();
