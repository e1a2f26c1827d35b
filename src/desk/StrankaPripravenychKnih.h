#pragma once

#include "controls/RodicPole.h"
#include "desk/Page.h"

#include <QString>
#include <functional>
#include <memory>

class CDatabaze;
class CSeznamPripravenychKnih;
class CTiskovyDokument;
class CxShadeButton;
class QLineEdit;
struct SKlientPultu;

// What the loans, returns and discarding pages share: books looked up by their code one at a
// time and collected in a list for one operation. Entering or leaving the page clears it all,
// as "  Storno" does; Enter in the code field looks the book up, "Nalistovat..." picks the code
// from the books the operation can take; a category change shows on the book looked up, a
// corrected client on the page's client; a stored operation offers its protocol.
class CStrankaPripravenychKnih : public CPage, public CRodicPole {
    Q_OBJECT
public:
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    void DataNahrazeny() override { Vymaz(true); }
    void KategorieZmeneny() override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    void KlientOpraven(int nIdKlienta) override;
    // Enter in the code field looks the book up.
    bool PoleEnter(CZREdit* pPole) override;

    // The page's client (the loan's, the looked-up book's borrower); -1 without one.
    qint32 IdKlienta() const { return m_nIdKlienta; }

protected:
    struct SOvladace {
        CZREdit* pKodKnihy;
        QLineEdit* pKategorie;
        CSeznamPripravenychKnih* pSeznam;
        CxShadeButton* pOkKnihy;
        CxShadeButton* pNalistovat;
        CxShadeButton* pPridat;
        CxShadeButton* pOdebrat;
        CxShadeButton* pProvest; // "  Půjčit", "  Vrátit", "Vyřadit"
        CxShadeButton* pStorno;
        int nZpravaNevybrano;   // "Odebrat" without a selected row
        QString strVyzvaVyberu; // the prompt of the list "Nalistovat..." opens
        QString strDotazVyberu; // the books it lists
    };

    CStrankaPripravenychKnih(CSluzby& sluzby, QWidget* pParent);
    // After the page's form is set up: the buttons' faces and what they run.
    void Pripoj(const SOvladace& ovladace);

    // Partial: the book part, after each book operation. Full: everything of the operation.
    virtual void Vymaz(bool bUplne) = 0;
    virtual void HledejKnihu() = 0;
    virtual void Pridej() = 0;
    virtual void Proved() = 0;
    // The fields into the page's members, where the page keeps them there.
    virtual void VezmiPole() {}
    // The page's client after a correction of their data.
    virtual void ObnovKlienta(const SKlientPultu& /*klient*/) {}

    // The protocol of the operation just stored, as the settings' print mode nRezim says
    // (0 always, 1 when the operator answers yes to strOtazka, 2 never): fnProtokol makes it.
    void
    NabidniProtokol(quint16 nRezim, const QString& strOtazka,
                    const std::function<std::shared_ptr<CTiskovyDokument>(CDatabaze&)>& fnProtokol);
    // The print service prints the protocol now (print dialog, then printing).
    virtual void TiskniProtokol(std::shared_ptr<CTiskovyDokument> pProtokol);

    // The looked-up book; the numbers are -1 when none is looked up.
    qint32 m_nIdKnihy = -1;
    qint32 m_nIdKategorie = -1;
    QString m_strKategorie;
    qint32 m_nIdKlienta = -1;

private:
    void Nalistuj();
    void Odeber();

    SOvladace m_ov{};
};
