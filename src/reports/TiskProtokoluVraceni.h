#pragma once

#include "operace/ObsahVraceni.h"
#include "reports/TiskProtokolu.h"

// The return protocol printer, one for the whole run (owned by the application object): the
// books of one return, each with its client, the loan date and the days of delay.
class CTiskProtokoluVraceni : public CTiskProtokolu {
public:
    CTiskProtokoluVraceni();

    // "vraceni-<number>.pdf".
    QString JmenoSouboru() const override;

protected:
    ENacteniProtokolu NactiData(qint32 nCislo) override;
    void ZapomenData() override;
    int PocetRadku() const override;
    QStringList Hodnoty() const override;
    QStringList Bunky(int nRadek) const override;

private:
    SObsahVraceni m_obsah;
};
