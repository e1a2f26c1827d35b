#pragma once

#include "controls/RodicPole.h"
#include "desk/Page.h"

#include <memory>

namespace Ui {
class CPageVyrazeni;
}

// The discarding page of the desk sheet: the books collected in the list are discarded on
// one date, each in a transaction of its own.
class CPageVyrazeni : public CPage, public CRodicPole {
    Q_OBJECT
public:
    explicit CPageVyrazeni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageVyrazeni() override;

    static QString TitulekStranky() { return QStringLiteral("Vyřazení"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    void KategorieZmeneny() override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    bool PoleEnter(CZREdit* pPole) override;

private:
    void ZapomenKnihu();
    // Partial: the looked-up book. Full: also the list and the date.
    void Vymaz(bool bUplne);
    void Hledej();
    void Nalistuj();
    void Pridej();
    void Odeber();
    void Vyrad();

    std::unique_ptr<Ui::CPageVyrazeni> m_pUi;
    // The looked-up book; -1 when none.
    qint32 m_nIdKnihy = -1;
    qint32 m_nIdKategorie = -1;
    qint32 m_nDatumPorizeni = -1;
    QString m_strKod;
};
