#pragma once

#include "app/TovarnaPohledu.h"
#include "controls/OknoPohledu.h"

#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QVBoxLayout>
#include <functional>

// A view for the frame's tests: serves and enables the commands it is told to, notes what it
// ran and the requests it was shown for; its field shows whether its contents survive.
class CTestovaciPohled : public COknoPohledu {
public:
    explicit CTestovaciPohled(int nCislo, QWidget* pRodic = nullptr)
        : COknoPohledu(pRodic)
        , m_nCislo(nCislo)
        , m_pPole(new QLineEdit(this))
        , m_pDruhePole(new QLineEdit(this)) {
        auto* pRozvrzeni = new QVBoxLayout(this);
        pRozvrzeni->addWidget(m_pPole);
        pRozvrzeni->addWidget(m_pDruhePole);
        setFocusProxy(m_pPole);
    }

    int CisloPohledu() const override { return m_nCislo; }
    bool ObsluhujePrikaz(int nId) const override { return m_obsluhuje.contains(nId); }
    bool PrikazPovolen(int nId) const override { return m_povolene.contains(nId); }
    void ProvedPrikaz(int nId) override {
        m_provedene.append(nId);
        if (m_fnPriPrikazu) {
            m_fnPriPrikazu(nId);
        }
    }
    bool PripravZobrazeni() override {
        ++m_nPripraveni;
        return m_bPripravitelny;
    }
    void PrevezmiPozadavek(const PozadavekPohledu& pozadavek) override {
        m_pozadavky.append(pozadavek);
    }
    int KontextNapovedy() const override { return m_nKontext; }

    int m_nCislo;
    QLineEdit* m_pPole;
    QLineEdit* m_pDruhePole;
    QSet<int> m_obsluhuje;
    QSet<int> m_povolene;
    QList<int> m_provedene;
    QList<PozadavekPohledu> m_pozadavky;
    int m_nPripraveni = 0;
    bool m_bPripravitelny = true;
    int m_nKontext = 1;
    std::function<void(int)> m_fnPriPrikazu;
};

// Test views 1, 2 and 3; fnNovy sees each view as it is made.
inline CTovarnaPohledu TestovaciTovarna(std::function<void(CTestovaciPohled*)> fnNovy = {}) {
    CTovarnaPohledu tovarna;
    for (const int nPohled : {1, 2, 3}) {
        tovarna.Registruj(nPohled, [nPohled, fnNovy](CSluzby& /*sluzby*/, QWidget* pRodic) {
            auto* pPohled = new CTestovaciPohled(nPohled, pRodic);
            if (fnNovy) {
                fnNovy(pPohled);
            }
            return pPohled;
        });
    }
    return tovarna;
}
