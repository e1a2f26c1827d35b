#pragma once

#include "controls/RodicPole.h"
#include "operace/DotazySestav.h"

#include <QDialog>
#include <QList>
#include <utility>

class CSluzby;
class CxShadeButton;
class CZREdit;
class QLabel;

// What the four report parameter dialogs share: the shaded OK and Storno buttons, the
// pictures at their left, help, the field whose Enter acts as OK, and the two checks that
// turn typed text into a client and into a day.
class CDlgParametruSestavy : public QDialog, public CRodicPole {
    Q_OBJECT
public:
    bool PoleEnter(CZREdit* pPole) override;
    // The help page F1 opens; the reports' own unless a command names another.
    void NastavKontextNapovedy(int nKontext) { m_nKontextNapovedy = nKontext; }

protected:
    explicit CDlgParametruSestavy(QWidget* pRodic);

    // pPoleEnter: the field whose Enter acts as OK (none: nullptr). obrazky: each picture and
    // its icon number.
    void Pripoj(CxShadeButton* pOk, CxShadeButton* pStorno, CZREdit* pPoleEnter,
                const QList<std::pair<QLabel*, int>>& obrazky);
    // "OK": checks the fields and ends the dialog when they hold a valid choice.
    virtual void Potvrd() = 0;

    // The client of the code typed in the field (trimmed); all clients count, removed ones
    // too. False after its message (119, 15 or 13) with the focus on the field.
    static bool NajdiKlienta(CSluzby& sluzby, CZREdit* pKod, SKlientSestavy& klient);
    // The day of the date field as its number and its text written again in the date form.
    // False after message 95 with the focus on the field.
    static bool PrectiDatum(CZREdit* pDatum, qint32& nDatum, QString& strDatum);
    // A date field that starts at today.
    static void PripravDatum(CZREdit* pDatum);

private:
    CZREdit* m_pPoleEnter = nullptr;
    int m_nKontextNapovedy;
};
