#include "reports/TiskProtokoluVraceni.h"

#include "common/Datum.h"

CTiskProtokoluVraceni::CTiskProtokoluVraceni(CDatabaze& db, qint32 nCislo)
    : CTiskProtokolu({
          .strTitul = QStringLiteral("Protokol o vrácení knih"),
          .popisky = {QStringLiteral("Číslo vrácení"), QStringLiteral("Datum vrácení"),
                      QStringLiteral("Počet knih")},
          .strMiraPopisku = QStringLiteral("Datum vrácení XX"),
          .procentaSloupcu = {15, 25, 15, 25, 10, 10},
          .nadpisySloupcu = {QStringLiteral("Kód knihy"), QStringLiteral("Název knihy"),
                             QStringLiteral("Kód klienta"), QStringLiteral("Jméno klienta"),
                             QStringLiteral("Půjčka"), QStringLiteral("Prodlení")},
          .dNadpisySloupcu = 10.7,
          .dLinkaHlavicky = 12.2,
          .dPrvniRadek = 12.7,
          .nRezervaDole = 4,
          .bPodpis = false,
          .bPosledniSloupecDoKraje = true,
          .nZpravaNenalezeno = 116,
      })
    , m_db(db) {
    Reset();
    NastavCislo(nCislo);
}

ENacteniProtokolu CTiskProtokoluVraceni::NactiData(qint32 nCislo) {
    return NactiVraceni(m_db, nCislo, m_obsah);
}

void CTiskProtokoluVraceni::ZapomenData() {
    m_obsah = {};
}

int CTiskProtokoluVraceni::PocetRadku() const {
    return static_cast<int>(m_obsah.knihy.size());
}

QStringList CTiskProtokoluVraceni::Hodnoty() const {
    return {QString::number(Cislo()), CisloNaText(m_obsah.nDatumVraceni),
            QString::number(PocetRadku())};
}

QStringList CTiskProtokoluVraceni::Bunky(int nRadek) const {
    const SKnihaVraceni& kniha = m_obsah.knihy.at(nRadek);
    return {kniha.strKod,
            kniha.strNazev,
            kniha.strKodKlienta,
            kniha.strJmenoKlienta,
            CisloNaText(kniha.nDatumPujcky),
            ProdleniNaText(kniha.nProdleni)};
}

QString CTiskProtokoluVraceni::JmenoSouboru() const {
    return QStringLiteral("vraceni-%1.pdf").arg(Cislo());
}
