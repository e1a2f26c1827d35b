#pragma once

#include "controls/RodicPole.h"
#include "operace/HodnotyKnihy.h"
#include "operace/KontrolaKnihy.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class CFormularKnihy;
}
class QAction;
class QComboBox;
class QPlainTextEdit;
class CxShadeButton;
class CZREdit;
class CSluzby;

// The catalogue form that the new-books and the corrections pages share: the fields of a
// book, the category list, the keyword list, their check and their field history.
class CFormularKnihy : public QWidget, public CRodicPole {
    Q_OBJECT
public:
    explicit CFormularKnihy(QWidget* pParent = nullptr);
    ~CFormularKnihy() override;

    // The services of the page the form lies on, handed right after the page's form is set up
    // and before the form is used.
    void NastavSluzby(CSluzby& sluzby);

    // The history slot of the code; the other fields follow it in the order of the slots,
    // the keyword list has a slot of its own.
    void NastavHistorii(int nSlotKodu, int nSlotSlov);
    // The corrections page: "OK" and "Nalistovat..." beside the code, and no limit on the
    // keyword field.
    void ZobrazHledani();

    // Empties the fields and the keyword list and selects no category. The date gets today's
    // unless bBezData, the accession number stays unless bPrirustek.
    void Vymaz(bool bPrirustek, bool bBezData);
    // Every control but the code and its two buttons works only while a book is loaded.
    void Odemkni(bool bOdemknout);
    void NastavPrirustek(qint32 nPrirustek);

    // The active categories, sorted; false on a database error (the list stays empty).
    bool NaplnKategorie();
    void VyprazdniKategorie();
    // Selects the entry of the category, found by its identifier or by its whole name
    // (letter case ignored), never by a name it begins with; false when there is none.
    bool VyberKategorii(qint32 nIdKategorie, const QString& strNazev);
    // The registers' changes; false when the list does not hold the entry to change.
    bool PridejKategorii(qint32 nIdKategorie, const QString& strNazev, bool bVybrat);
    bool PrejmenujKategorii(const QString& strStary, const QString& strNovy);
    bool OdeberKategorii(const QString& strNazev);

    // Shows loaded values; false when their category is not in the list.
    bool Zobraz(const SHodnotyKnihy& hodnoty, const QString& strKategorie);
    // The whole check in its order; shows the first fault's message, focuses its field and
    // returns false. Reads the database for duplicates, the loan and the category.
    bool Zkontroluj(const SKontrolaKnihy& kontrola, SHodnotyKnihy& hodnoty);
    // The keyword text of the list as it is shown.
    QString KodovanaSlova() const;
    void UlozHistorii(const SHodnotyKnihy& hodnoty) const;

    int CisloHistorie(const QWidget* pPole) const;
    void VlozHistorii(QWidget* pPole, const QString& strHodnota);

    bool PoleEnter(CZREdit* pPole) override;
    bool PoleHistorie(CZREdit* pPole, QString& strText) override;

    CZREdit* Kod() const;
    CZREdit* Nazev() const;
    CZREdit* Vydavatel() const;
    QComboBox* Kategorie() const;
    CxShadeButton* TlacitkoOK() const;
    CxShadeButton* TlacitkoNalistovat() const;

Q_SIGNALS:
    // Enter in the code field, when the code is looked up.
    void KodPotvrzen();

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;
    void showEvent(QShowEvent* pUdalost) override;

private:
    void PridejSlovo();
    void OdeberSlova();
    void NaplnSlova(const QString& strKodovana);
    void NovaKategorie();
    void ObnovNovouKategorii();
    int PoziceKategorie(const QString& strNazev) const;
    QList<QWidget*> PoleSHistorii() const;

    CSluzby& Sluzby() const { return *m_pSluzby; }

    std::unique_ptr<Ui::CFormularKnihy> m_pUi;
    CSluzby* m_pSluzby = nullptr;
    QPointer<QAction> m_pAkceNovaKategorie;
    int m_nSlotKodu = 0;
    int m_nSlotSlov = 0;
    bool m_bHledani = false;
};
