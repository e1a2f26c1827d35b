#pragma once

#include "operace/ObsahVypujcky.h"
#include "reports/TiskProtokolu.h"

// The loan protocol printer, one for the whole run (owned by the application object): the
// books of one loan with their last day of return, and a line for the client's signature.
class CTiskProtokoluVypujcky : public CTiskProtokolu {
public:
    CTiskProtokoluVypujcky();

    // "vypujcka-<number>.pdf".
    QString JmenoSouboru() const override;

protected:
    ENacteniProtokolu NactiData(qint32 nCislo) override;
    void ZapomenData() override;
    int PocetRadku() const override;
    QStringList Hodnoty() const override;
    QStringList Bunky(int nRadek) const override;

private:
    SObsahVypujcky m_obsah;
};
