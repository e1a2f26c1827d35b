#pragma once

#include "desk/StrankaPripravenychKnih.h"
#include "operace/VraceniKnih.h"

#include <QString>
#include <memory>

namespace Ui {
class CPageVraceni;
}

// The returns page of the desk sheet: the books collected in the list come back on one
// return date under one return number.
class CPageVraceni : public CStrankaPripravenychKnih {
    Q_OBJECT
public:
    explicit CPageVraceni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageVraceni() override;

    static QString TitulekStranky() { return QStringLiteral("Vrácení"); }
    QString Titulek() const override { return TitulekStranky(); }

private:
    // One prepared book as the list row holds it: what the return takes, and the days late.
    struct SRadek {
        SVracenaKniha kniha;
        qint32 nProdleni;
    };

    void VezmiPole() override;
    void ZobrazPole();
    void Vymaz(bool bUplne) override;
    void ZapomenKnihu();

    void HledejKnihu() override;
    void Pridej() override;
    // "  Vrátit".
    void Proved() override;
    void ObnovKlienta(const SKlientPultu& klient) override;

    void VlozRadek(const QString& strKod, const QString& strNazev, const QString& strAutor,
                   const SRadek& radek);

    std::unique_ptr<Ui::CPageVraceni> m_pUi;

    // The looked-up book's loan beside what the base keeps of the book and its client; the
    // numbers are -1 when none is looked up.
    qint32 m_nIdVypujcky = -1;
    qint32 m_nDatumMax = -1;
    qint32 m_nDatumPujcky = -1;
    bool m_bOmezovat = false;
    qint32 m_nProdleni = -1;
    QString m_strHledanyKod;
    QString m_strKodKnihy;
    QString m_strNazev;
    QString m_strAutor;
    QString m_strKlient;
    QString m_strPujcka;
    QString m_strProdleni;

    // The return date of the batch: -1 until the first lookup fixes it.
    qint32 m_nDatumVraceni = -1;
    QString m_strVratitDne;
};
