#pragma once

#include "operace/ObsahUpominek.h"
#include "reports/RozmeryPlatna.h"
#include "reports/TiskovyDokument.h"

#include <QList>
#include <QString>
#include <QStringList>

class CDatabaze;

// The overdue notices of one day, read from the database when they are printed: a page for each
// client with books overdue on the day, titled "Upomínka" in the protocols' frame, with the client,
// the day, a request to return the books and their list with the days of delay. A client with more
// books than a page holds gets further pages.
class CTiskUpominek : public CTiskovyDokument {
public:
    explicit CTiskUpominek(CDatabaze& db);

    // Forgets the day and anything loaded.
    void Reset();
    void NastavDen(qint32 nDen) { m_nDen = nDen; }
    qint32 Den() const { return m_nDen; }

    // Reads the notices of the day. False after its message: a database failure (109),
    // memory (49), or no book overdue on the day (the report's own text).
    bool Nacti();
    const QList<SUpominka>& Upominky() const { return m_upominky; }

    bool ZacniTisk(CPlatno& platno) override;
    int PocetStran() const override { return static_cast<int>(m_strany.size()); }
    void PripravStranku(int nStrana) override;
    void KresliStranku() override;
    void UkonciTisk() override { Reset(); }
    std::function<void()> Priprava() override;
    // "upominky-<yyyy-mm-dd>.pdf": each day's notices their own file.
    QString JmenoSouboru() const override;

private:
    struct SStrana {
        int nUpominka;
        int nPrvniKniha;
        int nKnih;
    };

    QList<std::pair<QString, QString>> Udaje(const SUpominka& upominka) const;
    int ZacatekKnih(const SUpominka& upominka) const;
    void KresliHlavicku(const SUpominka& upominka, int& nY);

    CDatabaze& m_db;
    qint32 m_nDen = 0;
    QList<SUpominka> m_upominky;
    QList<SStrana> m_strany;
    CPlatno* m_pPlatno = nullptr;
    QList<int> m_sirky;
    SRozmeryPlatna m_rozmery;
    int m_nStrana = 0;
};
