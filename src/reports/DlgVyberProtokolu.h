#pragma once

#include "controls/RodicPole.h"
#include "reports/NacteniProtokolu.h"
#include "reports/TextyProtokolu.h"

#include <QList>

#include <QDialog>

class CSeznamProtokolu;
class CSluzby;
class CxShadeButton;
class QAbstractButton;
class QLineEdit;

// What the loan and the return choice dialogs share: a protocol number is typed and loaded
// with the small "OK" (or Enter in the field), the dialog shows what it holds, and "OK"
// accepts it. "Nalistovat..." picks the number from a period list instead.
class CDlgVyberProtokolu : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    ~CDlgVyberProtokolu() override;

    // The chosen number after OK; -1 while nothing valid is loaded.
    qint32 m_nCislo = -1;

    bool PoleEnter(CZREdit* pPole) override;
    // With the focus in the list, opens the selected book's details and stays open.
    void accept() override;
    Q_INVOKABLE void OtevriDetail(int nRadek);

protected:
    struct SOvladace {
        CZREdit* pCislo;
        QAbstractButton* pNacist;
        QAbstractButton* pNalistovat;
        CSeznamProtokolu* pSeznam;
        CxShadeButton* pOk;
        CxShadeButton* pStorno;
        QList<QLineEdit*> texty; // where the protocol's values stand, in their order
    };

    // fnNacti reads the kind of protocol the dialog chooses from.
    CDlgVyberProtokolu(CSluzby& sluzby, FnNactiTextyProtokolu fnNacti, QWidget* pParent);
    // After the form is set up.
    void Pripoj(const SOvladace& ovladace);

    // Runs the period list; the picked number, or -1 when it was cancelled.
    virtual qint32 Nalistuj() = 0;

    CSluzby& m_sluzby;

private:
    // Shows protocol nCislo in the texts and the list, the books in ascending order of their
    // identifiers (the book identifier is each row's data). Database and memory failures may
    // be thrown.
    ENacteniProtokolu Zobraz(qint32 nCislo);
    void VymazTexty();
    void Nacti();
    void Vymaz();
    void Nalistovat();

    FnNactiTextyProtokolu m_fnNacti;
    SOvladace m_ovladace{};
};
