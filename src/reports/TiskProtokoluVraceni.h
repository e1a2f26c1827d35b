#pragma once

#include "operace/ObsahVraceni.h"
#include "reports/TiskProtokolu.h"

class CDatabaze;

// The return protocol printer, made for the return a command prints: the
// books of one return, each with its client, the loan date and the days of delay.
class CTiskProtokoluVraceni : public CTiskProtokolu {
public:
    // The protocol of that number (-1: none yet), read from db when it is printed.
    CTiskProtokoluVraceni(CDatabaze& db, qint32 nCislo = -1);

    // "vraceni-<number>.pdf".
    QString JmenoSouboru() const override;

protected:
    ENacteniProtokolu NactiData(qint32 nCislo) override;
    void ZapomenData() override;
    int PocetRadku() const override;
    QStringList Hodnoty() const override;
    QStringList Bunky(int nRadek) const override;

private:
    CDatabaze& m_db;
    SObsahVraceni m_obsah;
};
