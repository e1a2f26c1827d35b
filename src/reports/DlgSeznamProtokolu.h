#pragma once

#include "controls/RodicPole.h"
#include "reports/SeznamProtokolu.h"

#include <QDialog>
#include <QList>

class CxShadeButton;
class QAbstractButton;

// What the two period lists share: the protocols made from one day to another (both
// included), one row per protocol number; the row picked gives the number.
class CDlgSeznamProtokolu : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    ~CDlgSeznamProtokolu() override;

    // The picked number after OK; -1 until one is picked.
    qint32 m_nCislo = -1;

    // Runs the dialog; the picked number, or -1 when it was cancelled.
    qint32 Vyber();

    bool PoleEnter(CZREdit* pPole) override;
    void accept() override;

protected:
    struct SOvladace {
        CZREdit* pOd;
        CZREdit* pDo;
        QAbstractButton* pZobrazit;
        CSeznamProtokolu* pSeznam;
        CxShadeButton* pOk;
        CxShadeButton* pStorno;
    };
    struct SRadek {
        QList<CSeznamProtokolu::SBunka> bunky;
        qint32 nCislo;
    };

    // nZpravaNic: nothing in the period; nZpravaNevybrano: OK without a picked row.
    CDlgSeznamProtokolu(QWidget* pParent, int nZpravaNic, int nZpravaNevybrano);
    // After the form is set up.
    void Pripoj(const SOvladace& ovladace);

    // Reads the protocols of the period, one row each, in descending order of their numbers:
    // 0, or the message to show (nZpravaNic when there are none).
    virtual int Nalistuj(qint32 nOd, qint32 nDo, QList<SRadek>& radky) = 0;

private:
    void Zobraz();
    void Vymaz();
    bool PrectiDatum(CZREdit* pPole, qint32& nDatum);

    int m_nZpravaNic;
    int m_nZpravaNevybrano;
    SOvladace m_ovladace{};
};
