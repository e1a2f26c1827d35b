#pragma once

// Whether the frame was maximised, remembered apart for the report view and for the other
// two views, so that each kind of view comes back at the size the operator left it.
// Lives for the run only.
class CPametVelikostiOkna {
public:
    // Before a switch, with the frame's state at that moment.
    void Zapamatuj(bool bMaximalizovano) {
        m_bSestavaMaximalizovana = bMaximalizovano;
        if (!m_bSestavaAktivni) {
            m_bOstatniMaximalizovany = bMaximalizovano;
        }
    }

    // Whether the frame shows the view being switched to maximised.
    bool Maximalizovat(bool bSestava, bool bSestavaVzdyNaCelouObrazovku) {
        m_bSestavaAktivni = bSestava;
        if (bSestava) {
            return bSestavaVzdyNaCelouObrazovku || m_bSestavaMaximalizovana;
        }
        return m_bOstatniMaximalizovany;
    }

    bool m_bSestavaAktivni = false;
    bool m_bSestavaMaximalizovana = false;
    bool m_bOstatniMaximalizovany = false;
};
