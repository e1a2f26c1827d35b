#include "reports/TiskProtokoluVypujcky.h"

#include "common/Datum.h"

CTiskProtokoluVypujcky::CTiskProtokoluVypujcky(CDatabaze& db, qint32 nCislo)
    : CTiskProtokolu({
          .strTitul = QStringLiteral("Protokol o výpůjčce"),
          .popisky = {QStringLiteral("Číslo výpůjčky"), QStringLiteral("Klient"),
                      QStringLiteral("Provedeno dne"), QStringLiteral("Počet knih")},
          .strMiraPopisku = QStringLiteral("Provedeno dne XX"),
          .procentaSloupcu = {15, 40, 30, 15},
          .nadpisySloupcu = {QStringLiteral("Kód"), QStringLiteral("Název"),
                             QStringLiteral("Autor"), QStringLiteral("Vrátit do")},
          .dNadpisySloupcu = 12.0,
          .dLinkaHlavicky = 13.5,
          .dPrvniRadek = 14.0,
          .nRezervaDole = 6,
          .bPodpis = true,
          .bPosledniSloupecDoKraje = false,
          .nZpravaNenalezeno = 107,
      })
    , m_db(db) {
    Reset();
    NastavCislo(nCislo);
}

ENacteniProtokolu CTiskProtokoluVypujcky::NactiData(qint32 nCislo) {
    return NactiVypujcku(m_db, nCislo, m_obsah);
}

void CTiskProtokoluVypujcky::ZapomenData() {
    m_obsah = {};
}

int CTiskProtokoluVypujcky::PocetRadku() const {
    return static_cast<int>(m_obsah.knihy.size());
}

QStringList CTiskProtokoluVypujcky::Hodnoty() const {
    return {QString::number(Cislo()), m_obsah.strKlient, CisloNaText(m_obsah.nDatumPujcky),
            QString::number(PocetRadku())};
}

QStringList CTiskProtokoluVypujcky::Bunky(int nRadek) const {
    const SKnihaVypujcky& kniha = m_obsah.knihy.at(nRadek);
    return {kniha.strKod, kniha.strNazev, kniha.strAutor, VratitDoNaText(kniha.nVratitDo)};
}

QString CTiskProtokoluVypujcky::JmenoSouboru() const {
    return QStringLiteral("vypujcka-%1.pdf").arg(Cislo());
}
