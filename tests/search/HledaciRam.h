#pragma once

#include "app/MainFrame.h"
#include "controls/OknoPohledu.h"
#include "search/Vyhledavani.h"

#include <QLineEdit>
#include <QList>
#include <QVBoxLayout>

// A stand-in for the report and entry views: notes the requests it is shown for.
class CZaznamovyPohled : public COknoPohledu {
public:
    CZaznamovyPohled(int nCislo, QWidget* pRodic)
        : COknoPohledu(pRodic)
        , m_nCislo(nCislo)
        , m_pPole(new QLineEdit(this)) {
        (new QVBoxLayout(this))->addWidget(m_pPole);
        setFocusProxy(m_pPole);
    }
    int CisloPohledu() const override { return m_nCislo; }
    bool ObsluhujePrikaz(int) const override { return false; }
    void ProvedPrikaz(int) override {}
    void PrevezmiPozadavek(const PozadavekPohledu& pozadavek) override {
        m_pozadavky.append(pozadavek);
    }

    int m_nCislo;
    QLineEdit* m_pPole;
    QList<PozadavekPohledu> m_pozadavky;
};

// The frame with the real search view beside stand-ins for the other two.
inline CTovarnaPohledu TovarnaSVyhledavanim() {
    CTovarnaPohledu tovarna;
    for (const int nPohled : {PozadavekPohledu::SESTAVA, PozadavekPohledu::ZADAVANI}) {
        tovarna.Registruj(nPohled, [nPohled](CSluzby& /*sluzby*/, QWidget* pRodic) {
            return new CZaznamovyPohled(nPohled, pRodic);
        });
    }
    tovarna.Registruj(PozadavekPohledu::VYHLEDAVANI, [](CSluzby& sluzby, QWidget* pRodic) {
        return new CVyhledavani(sluzby, pRodic);
    });
    return tovarna;
}

inline CZaznamovyPohled* Zaznam(const CMainFrame& ram, int nPohled) {
    return static_cast<CZaznamovyPohled*>(ram.Pohled(nPohled));
}

// Switches the frame to the search view; the view, or nullptr when the switch ended elsewhere.
inline CVyhledavani* OtevriVyhledavani(CMainFrame& ram) {
    PozadavekPohledu pozadavek;
    pozadavek.nPohled = PozadavekPohledu::VYHLEDAVANI;
    ram.PrepniPohled(pozadavek);
    return dynamic_cast<CVyhledavani*>(ram.AktivniPohled());
}
