#pragma once

#include "data/Stroj.h"
#include "data/postgres/StrojPostgres.h"

#include <QByteArray>
#include <memory>
#include <vector>

struct pg_result;

// One statement on a PostgreSQL connection. The first step sends it with its values and takes
// the whole result in one round trip; the steps then walk the rows held here, so that other
// statements may run on the connection meanwhile, as they do on SQLite.
class CPrikazPostgres : public CPrikazStroje {
public:
    CPrikazPostgres(CStrojPostgres& stroj, std::shared_ptr<CStrojPostgres::SPripraveny> pPrikaz);
    ~CPrikazPostgres() override;
    CPrikazPostgres(const CPrikazPostgres&) = delete;
    CPrikazPostgres& operator=(const CPrikazPostgres&) = delete;

    using CPrikazStroje::Proved;
    using CPrikazStroje::Svaz;
    void Svaz(int nIndex, const QVariant& hodnota) override;
    void SvazCislo(int nIndex, qint64 nHodnota) override;
    void SvazText(int nIndex, const QString& strHodnota) override;
    void SvazNull(int nIndex) override;
    bool Krok() override;
    int Proved() override;
    void Reset() override;

    qint64 Cislo(int nSloupec) const override;
    double Realne(int nSloupec) const override;
    QString Text(int nSloupec) const override;
    QVariant Hodnota(int nSloupec) const override;
    bool JeNull(int nSloupec) const override;
    int PocetSloupcu() const override;

protected:
    void ZrusVazby() override;

private:
    struct SHodnota {
        QByteArray text;
        bool bNull = true;
    };
    SHodnota& Misto(int nIndex);
    void Spust();
    // The current row's value of the column, or nullptr when it is NULL or there is no row.
    const char* Bunka(int nSloupec) const;

    CStrojPostgres& m_stroj;
    std::shared_ptr<CStrojPostgres::SPripraveny> m_pPrikaz;
    std::vector<SHodnota> m_hodnoty;
    pg_result* m_pVysledek = nullptr;
    int m_nRadek = -1;
    int m_nRadku = 0;
};
