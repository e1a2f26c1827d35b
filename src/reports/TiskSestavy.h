#pragma once

#include "reports/RozmeryPlatna.h"
#include "reports/TiskovyDokument.h"

#include <QList>
#include <QString>
#include <functional>

class CModelSestavy;

// The printed report: the heading and the column headings over a rule, the rows in the
// list's current order in columns of the list's proportions, the summary on the last page,
// and a footer with the date and the page number over a rule.
class CTiskSestavy : public CTiskovyDokument {
public:
    // The two functions give the heading and the summary as the view shows them when a run
    // begins; the rows are the model's, in its current order.
    CTiskSestavy(const CModelSestavy& model, std::function<QString()> fnNadpis,
                 std::function<QString()> fnSouhrn);

    // Forgets the copied widths and everything of a run.
    void Reset();
    // The list's column widths in pixels, as the command copies them.
    void NastavSirkySeznamu(const QList<int>& sirky);

    bool ZacniTisk(CPlatno& platno) override;
    int PocetStran() const override { return m_nPocetStran; }
    void PripravStranku(int nStrana) override;
    void KresliStranku() override;
    void UkonciTisk() override { Reset(); }
    std::function<void()> Priprava() override;
    // The name the view gives for the report shown, which a reset keeps.
    QString JmenoSouboru() const override { return m_strJmenoSouboru; }
    void NastavJmenoSouboru(const QString& strJmeno) { m_strJmenoSouboru = strJmeno; }

    int RadkuNaStranu() const { return m_nRadkuNaStranu; }
    // The printed widths of the run.
    const QList<int>& Sirky() const { return m_sirky; }

private:
    void NastavPlatno(CPlatno& platno);
    void SpoctiStrany();
    void KresliPaticku();
    void KresliHlavicku();
    void KresliRadky();
    void KresliSouhrn();

    const CModelSestavy& m_model;
    std::function<QString()> m_fnNadpis;
    std::function<QString()> m_fnSouhrn;

    QString m_strNadpis;
    QString m_strSouhrn;
    CPlatno* m_pPlatno = nullptr;
    QList<int> m_sirkySeznamu;
    QString m_strJmenoSouboru = QStringLiteral("sestava.pdf");
    QList<int> m_sirky;
    SRozmeryPlatna m_rozmery;
    int m_nPocetRadku = 0;
    int m_nPocetStran = 0;
    int m_nStrana = 0;
    int m_nDalsiRadek = 0;
    int m_nY = 0;
    int m_nRadkuNaStranu = 0;
};
