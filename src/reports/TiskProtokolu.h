#pragma once

#include "reports/NacteniProtokolu.h"
#include "reports/RozmeryPlatna.h"
#include "reports/TextyProtokolu.h"
#include "reports/TiskovyDokument.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class CDatabaze;

// The page both protocols share: a framed title, labelled values, column headings over a
// rule, the rows, and a footer with the date and the page number over a rule. Vertical
// positions are given in line heights of the body font. The layout and the texts of each kind
// come from its descriptor; the protocol is read from the database when it is printed.
class CTiskProtokolu : public CTiskovyDokument {
public:
    // Forgets the number and anything loaded.
    void Reset();
    void NastavCislo(qint32 nCislo);
    qint32 Cislo() const { return m_nCislo; }

    // The fonts and metrics for the canvas, and its printable size.
    void NastavPlatno(CPlatno& platno);
    // Reads the protocol and counts its pages; false (its message shown) when it cannot be
    // printed.
    bool Nacti();

    bool ZacniTisk(CPlatno& platno) override;
    int PocetStran() const override { return m_nPocetStran; }
    void PripravStranku(int nStrana) override;
    void KresliStranku() override;
    void UkonciTisk() override { Reset(); }
    std::function<void()> Priprava() override;
    // The descriptor's name with the protocol's number ("vypujcka-12.pdf").
    QString JmenoSouboru() const override;

protected:
    struct SRozvrh {
        QString strTitul;
        QStringList popisky;    // one band each, from 5.0 lines down, 1.3 lines high
        QString strMiraPopisku; // the colons stand at its width
        QList<int> procentaSloupcu;
        QStringList nadpisySloupcu;
        double dNadpisySloupcu;       // top of the column headings
        double dLinkaHlavicky;        // the rule under them
        double dPrvniRadek;           // rows start here
        int nRezervaDole;             // a page is full when no more lines than this remain under it
        bool bPodpis;                 // the client signs the protocol
        bool bPosledniSloupecDoKraje; // the last column is not kept off the page edge
        int nZpravaNenalezeno;        // no protocol has the number
        FnNactiTextyProtokolu fnNacti; // the values after the number, and the rows
        QString strJmenoSouboru;       // the file a print to a file proposes, %1 the number
    };

    CTiskProtokolu(CDatabaze& db, SRozvrh rozvrh, qint32 nCislo);

private:
    void KresliHlavicku();
    void KresliPaticku();
    void KresliRadky();

    int PocetRadku() const { return static_cast<int>(m_texty.radky.size()); }
    QStringList Bunky(int nRadek) const;

    CDatabaze& m_db;
    SRozvrh m_rozvrh;
    STextyProtokolu m_texty;
    qint32 m_nCislo = -1;
    CPlatno* m_pPlatno = nullptr;
    QList<int> m_sirky;
    SRozmeryPlatna m_rozmery;
    int m_nPocetStran = 0;
    int m_nStrana = 0;
    int m_nDalsiRadek = 0;
    int m_nY = 0;
    int m_nRadkuNaStranu = 0;
};
