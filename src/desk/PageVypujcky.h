#pragma once

#include "controls/RodicPole.h"
#include "desk/Page.h"
#include "operace/PujceniKnih.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace Ui {
class CPageVypujcky;
}
class CTiskovyDokument;
class QAction;

// The loans page of the desk sheet: the books collected in the list are lent to one client
// under one loan number.
class CPageVypujcky : public CPage, public CRodicPole {
    Q_OBJECT
public:
    explicit CPageVypujcky(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageVypujcky() override;

    static QString TitulekStranky() { return QStringLiteral("Výpůjčky"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    void KategorieZmeneny() override;
    void NastaveniZmeneno() override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    void KlientPridan(int nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                      const QString& strJmeno) override;
    void KlientOpraven(int nIdKlienta) override;
    void KlientOdstranen(int nIdKlienta) override;
    bool PoleEnter(CZREdit* pPole) override;
    void DataNahrazeny() override { Vymaz(true); }

    // The client registers make a new or edited client the page's client, or forget a
    // removed one.
    qint32 IdKlienta() const { return m_nIdKlienta; }
    void NastavKlienta(qint32 nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                       const QString& strJmeno);
    void ZapomenKlienta();

protected:
    // A stored loan whose protocol is to be printed: the print service prints it now (print
    // dialog, then printing).
    virtual void TiskniProtokol(std::shared_ptr<CTiskovyDokument> pProtokol);
    void showEvent(QShowEvent* pUdalost) override;

private:
    // One prepared book as the list row holds it: what the loan takes.
    using SRadek = SKnihaKPujceni;

    void VezmiPole();
    void ZobrazPole();
    void Vymaz(bool bUplne);
    void NastavVratitDo();
    void ZapomenKnihu();
    void VymazKlienta();

    void HledejKnihu();
    void NalistujKnihu();
    void Pridej();
    void Odeber();
    void HledejKlienta();
    void NalistujKlienta();
    void PrepniVratitDo();
    void Pujc();
    void NabidniProtokol(qint32 nCisloVypujcky);
    void NovyKlient();
    void ObnovNovyKlient();

    void VlozRadek(const QString& strKod, const QString& strNazev, const QString& strAutor,
                   const SRadek& radek);
    QString VychoziVratitDo() const;

    std::unique_ptr<Ui::CPageVypujcky> m_pUi;
    QPointer<QAction> m_pAkceNovyKlient;

    // The looked-up book; the numbers are -1 when none is looked up.
    qint32 m_nIdKnihy = -1;
    qint32 m_nIdKategorie = -1;
    qint32 m_nDatumPorizeni = -1;
    QString m_strHledanyKod;
    QString m_strKodKnihy;
    QString m_strNazev;
    QString m_strAutor;
    QString m_strKategorie;

    qint32 m_nIdKlienta = -1;
    QString m_strHledanyKlient; // the code the client was chosen by
    QString m_strKodKlienta;
    QString m_strJmeno;

    bool m_bVratitDo = false;
    QString m_strVratitDo;
    QString m_strPujcitDne;
};
