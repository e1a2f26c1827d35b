#pragma once

#include "controls/RodicPole.h"
#include "reports/ObsahVypujcky.h"

#include <QDialog>

class CSeznamProtokolu;
class QAbstractButton;

// What the two period lists share: the protocols made from one day to another (both
// included), one row per protocol number; the row picked gives the number.
class CDlgSeznamProtokolu : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    ~CDlgSeznamProtokolu() override;

    // The picked number after OK; -1 until one is picked.
    qint32 m_nCislo = -1;

    bool PoleEnter(CZREdit* pPole) override;
    void accept() override;

protected:
    struct SOvladace {
        CZREdit* pOd;
        CZREdit* pDo;
        QAbstractButton* pZobrazit;
        CSeznamProtokolu* pSeznam;
        QAbstractButton* pOk;
        QAbstractButton* pStorno;
    };

    // nZpravaNic: nothing in the period; nZpravaNevybrano: OK without a picked row.
    CDlgSeznamProtokolu(QWidget* pParent, int nZpravaNic, int nZpravaNevybrano);
    // After the form is set up.
    void Pripoj(const SOvladace& ovladace);

    // Fills the list with the protocols of the period in ascending order of their numbers
    // (each row's data); Nenalezeno when there are none. Database and memory failures may be
    // thrown.
    virtual ENacteniProtokolu Nalistuj(qint32 nOd, qint32 nDo) = 0;

private:
    void Zobraz();
    void Vymaz();
    bool PrectiDatum(CZREdit* pPole, qint32& nDatum);

    int m_nZpravaNic;
    int m_nZpravaNevybrano;
    SOvladace m_ovladace{};
};
