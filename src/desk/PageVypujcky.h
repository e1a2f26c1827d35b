#pragma once

#include "desk/StrankaPripravenychKnih.h"
#include "operace/PujceniKnih.h"

#include <QPointer>
#include <QString>
#include <memory>

namespace Ui {
class CPageVypujcky;
}
class QAction;

// The loans page of the desk sheet: the books collected in the list are lent to one client
// under one loan number.
class CPageVypujcky : public CStrankaPripravenychKnih {
    Q_OBJECT
public:
    explicit CPageVypujcky(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageVypujcky() override;

    static QString TitulekStranky() { return QStringLiteral("Výpůjčky"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    void NastaveniZmeneno() override;
    void KlientPridan(int nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                      const QString& strJmeno) override;
    void KlientOdstranen(int nIdKlienta) override;
    bool PoleEnter(CZREdit* pPole) override;

    // The client registers make a new or edited client the page's client, or forget a
    // removed one.
    void NastavKlienta(qint32 nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                       const QString& strJmeno);
    void ZapomenKlienta();

protected:
    void showEvent(QShowEvent* pUdalost) override;

private:
    // One prepared book as the list row holds it: what the loan takes.
    using SRadek = SKnihaKPujceni;

    void VezmiPole() override;
    void ZobrazPole();
    void Vymaz(bool bUplne) override;
    void NastavVratitDo();
    void ZapomenKnihu();
    void VymazKlienta();

    void HledejKnihu() override;
    void Pridej() override;
    void HledejKlienta();
    void NalistujKlienta();
    void PrepniVratitDo();
    // "  Půjčit".
    void Proved() override;
    void ObnovKlienta(const SKlientPultu& klient) override;
    void NovyKlient();
    void ObnovNovyKlient();

    void VlozRadek(const QString& strKod, const QString& strNazev, const QString& strAutor,
                   const SRadek& radek);
    QString VychoziVratitDo() const;

    std::unique_ptr<Ui::CPageVypujcky> m_pUi;
    QPointer<QAction> m_pAkceNovyKlient;

    // The looked-up book beside what the base keeps of it; -1 when none is looked up.
    qint32 m_nDatumPorizeni = -1;
    QString m_strHledanyKod;
    QString m_strKodKnihy;
    QString m_strNazev;
    QString m_strAutor;

    QString m_strHledanyKlient; // the code the client was chosen by
    QString m_strKodKlienta;
    QString m_strJmeno;

    bool m_bVratitDo = false;
    QString m_strVratitDo;
    QString m_strPujcitDne;
};
