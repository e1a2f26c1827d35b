#pragma once

#include "controls/RodicPole.h"
#include "desk/Page.h"
#include "operace/VraceniKnih.h"

#include <QString>
#include <memory>

class CTiskovyDokument;

namespace Ui {
class CPageVraceni;
}

// The returns page of the desk sheet: the books collected in the list come back on one
// return date under one return number.
class CPageVraceni : public CPage, public CRodicPole {
    Q_OBJECT
public:
    explicit CPageVraceni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageVraceni() override;

    static QString TitulekStranky() { return QStringLiteral("Vrácení"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    void KategorieZmeneny() override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    void KlientOpraven(int nIdKlienta) override;
    bool PoleEnter(CZREdit* pPole) override;
    void DataNahrazeny() override { Vymaz(true); }

    // The client registers refresh the client text after editing the client it shows.
    qint32 IdKlienta() const { return m_nIdKlienta; }
    void ObnovKlienta(qint32 nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                      const QString& strJmeno);

protected:
    // A stored return whose protocol is to be printed: the print service prints it now (print
    // dialog, then printing).
    virtual void TiskniProtokol(std::shared_ptr<CTiskovyDokument> pProtokol);

private:
    // One prepared book as the list row holds it: what the return takes, and the days late.
    struct SRadek {
        SVracenaKniha kniha;
        qint32 nProdleni;
    };

    void VezmiPole();
    void ZobrazPole();
    void Vymaz(bool bUplne);
    void ZapomenKnihu();

    void HledejKnihu();
    void NalistujKnihu();
    void Pridej();
    void Odeber();
    void Vrat();
    void NabidniProtokol(qint32 nCisloVraceni);

    void VlozRadek(const QString& strKod, const QString& strNazev, const QString& strAutor,
                   const SRadek& radek);

    std::unique_ptr<Ui::CPageVraceni> m_pUi;

    // The looked-up book and its loan; the numbers are -1 when none is looked up.
    qint32 m_nIdKnihy = -1;
    qint32 m_nIdKlienta = -1;
    qint32 m_nIdKategorie = -1;
    qint32 m_nIdVypujcky = -1;
    qint32 m_nDatumMax = -1;
    qint32 m_nDatumPujcky = -1;
    bool m_bOmezovat = false;
    qint32 m_nProdleni = -1;
    QString m_strHledanyKod;
    QString m_strKodKnihy;
    QString m_strNazev;
    QString m_strAutor;
    QString m_strKategorie;
    QString m_strKlient;
    QString m_strPujcka;
    QString m_strProdleni;

    // The return date of the batch: -1 until the first lookup fixes it.
    qint32 m_nDatumVraceni = -1;
    QString m_strVratitDne;
};
