#pragma once

#include "operace/ObsahVypujcky.h"
#include "reports/TiskProtokolu.h"

class CDatabaze;

// The loan protocol printer, made for the loan a command prints: the
// books of one loan with their last day of return, and a line for the client's signature.
class CTiskProtokoluVypujcky : public CTiskProtokolu {
public:
    // The protocol of that number (-1: none yet), read from db when it is printed.
    CTiskProtokoluVypujcky(CDatabaze& db, qint32 nCislo = -1);

    // "vypujcka-<number>.pdf".
    QString JmenoSouboru() const override;

protected:
    ENacteniProtokolu NactiData(qint32 nCislo) override;
    void ZapomenData() override;
    int PocetRadku() const override;
    QStringList Hodnoty() const override;
    QStringList Bunky(int nRadek) const override;

private:
    CDatabaze& m_db;
    SObsahVypujcky m_obsah;
};
