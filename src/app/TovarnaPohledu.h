#pragma once

#include <QHash>
#include <functional>

class CPohled;
class QWidget;

// Makes the frame's views by their number the first time each is asked for.
class CTovarnaPohledu {
public:
    using FnVytvor = std::function<CPohled*(QWidget* pRodic)>;

    // The views of the program.
    static CTovarnaPohledu Program();

    void Registruj(int nPohled, FnVytvor fnVytvor);
    bool Zna(int nPohled) const { return m_vyrobci.contains(nPohled); }
    // nullptr when no view of that number is known.
    CPohled* Vytvor(int nPohled, QWidget* pRodic) const;

private:
    QHash<int, FnVytvor> m_vyrobci;
};
