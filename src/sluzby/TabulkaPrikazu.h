#pragma once

#include <QHash>
#include <functional>
#include <initializer_list>

// The commands a view serves: for each command id its handler and when it is enabled. A group
// of commands that several views serve alike (protocols, reports, backup, registers, the edit
// commands) adds its rows from its own module, so that a new command of the group is added
// there once; a view adds its own rows after them, and a row for an id it had replaces it.
class CTabulkaPrikazu {
public:
    using FnProved = std::function<void(int nId)>;
    using FnPovolen = std::function<bool(int nId)>;

    // Without fnPovolen the commands are always enabled.
    void Pridej(std::initializer_list<int> prikazy, const FnProved& fnProved,
                const FnPovolen& fnPovolen = {});
    void Pridej(int nId, const FnProved& fnProved, const FnPovolen& fnPovolen = {});

    bool Obsluhuje(int nId) const { return m_radky.contains(nId); }
    // False for a command the table does not serve.
    bool Povolen(int nId) const;
    // Nothing for a command the table does not serve.
    void Proved(int nId) const;

private:
    struct SRadek {
        FnProved fnProved;
        FnPovolen fnPovolen;
    };

    QHash<int, SRadek> m_radky;
};
