#include "soak/BehVydrze.h"

#include "backup/CestyZalohy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/KontrolaDat.h"
#include "data/Schema.h"
#include "settings/Nastaveni.h"
#include "soak/GeneratorOperaci.h"
#include "soak/Nahoda.h"
#include "soak/ProvadecJadra.h"
#include "soak/SelhaniZapisu.h"
#include "soak/Souhrn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

namespace {

// How often a step of a run with failing writes runs under one.
constexpr double dPodilSelhani = 0.1;
// Every so many steps the invariants, the integrity check and the backup file are checked.
constexpr qint64 nKontrolaKazdych = 100;

QString Zpravy(const QList<int>& zpravy) {
    QStringList texty;
    for (int n : zpravy) {
        texty.append(QString::number(n));
    }
    return QLatin1Char('[') + texty.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString Vysledek(const SVysledekOperace& v) {
    return QStringLiteral("zprávy %1, prodlení %2").arg(Zpravy(v.zpravy), Zpravy(v.prodleni));
}

// The messages of the outcome with nCasti writes of nCelkem done match those shown.
bool ShodneZpravy(const SOcekavani& ocekavani, int nCasti, EDruhOperace druh,
                  const SVysledekOperace& skutecnost) {
    if (skutecnost.prodleni != ocekavani.vysledek.prodleni) {
        return false;
    }
    if (nCasti < 0) {
        return skutecnost.zpravy == ocekavani.vysledek.zpravy;
    }
    for (const QList<int>& zakonceni : CModelKnihovny::ZakonceniSelhani(druh)) {
        if (skutecnost.zpravy == ocekavani.vysledek.zpravy + zakonceni) {
            return true;
        }
    }
    return false;
}

void Oznam(const QByteArray& radek) {
    std::fputs(radek.constData(), stdout);
    std::fflush(stdout);
}

} // namespace

std::optional<SShoda> NajdiShodu(const CModelKnihovny& pred, const SOperace& operace,
                                 const SVysledekOperace* pSkutecnost, const SSvet& svet,
                                 QString& strRozdil) {
    SShoda cela{-1, pred};
    const SOcekavani ocekavani = cela.model.Proved(operace);
    // The likeliest first: all of it, then nothing, then each part of a discard.
    QList<int> moznosti{-1};
    for (int nCasti = 0; nCasti < ocekavani.nCasti; ++nCasti) {
        moznosti.append(nCasti);
    }
    strRozdil.clear();
    for (int nCasti : moznosti) {
        SShoda shoda{nCasti, pred};
        if (nCasti < 0) {
            shoda.model = cela.model;
        } else {
            shoda.model.Proved(operace, nCasti);
        }
        if (pSkutecnost != nullptr &&
            !ShodneZpravy(ocekavani, nCasti, operace.Druh(), *pSkutecnost)) {
            if (nCasti < 0) {
                strRozdil = QStringLiteral("program: %1; model: %2")
                                .arg(Vysledek(*pSkutecnost), Vysledek(ocekavani.vysledek));
            }
            continue;
        }
        const QString strSvet = RozdilSveta(shoda.model.Stav(), svet);
        if (strSvet.isEmpty()) {
            return shoda;
        }
        if (strRozdil.isEmpty()) {
            strRozdil = strSvet;
        }
    }
    return std::nullopt;
}

void CPrehravac::Pokracuj(const QList<SZaznamDeniku>& zaznamy, CSouhrn* pSouhrn) {
    for (; m_nPrehrano < zaznamy.size(); ++m_nPrehrano) {
        const SZaznamDeniku& zaznam = zaznamy.at(m_nPrehrano);
        if (zaznam.nKrok != m_nDalsiKrok) {
            throw std::runtime_error("journal out of order");
        }
        if (zaznam.druh == SZaznamDeniku::Zacatek) {
            m_preruseny = zaznam;
            continue;
        }
        // A step killed before it wrote anything is done again, as the operator does: the run
        // stays the one its seed gives without kills.
        if (zaznam.druh == SZaznamDeniku::Preruseni && zaznam.nCasti == 0) {
            m_preruseny.reset();
            continue;
        }
        CNahoda nahoda(m_nSeed, quint64(m_nDalsiKrok));
        const SOperace operace = VytvorOperaci(m_model, nahoda);
        if (operace.Druh() != zaznam.operace) {
            throw std::runtime_error("journal does not replay: another operation");
        }
        const SOcekavani ocekavani = m_model.Proved(operace, zaznam.nCasti);
        if (pSouhrn != nullptr) {
            QList<int> zpravy = ocekavani.vysledek.zpravy;
            if (zaznam.nCasti >= 0 && zaznam.druh == SZaznamDeniku::Konec) {
                zpravy += CModelKnihovny::ZakonceniSelhani(operace.Druh()).first();
            }
            pSouhrn->Operace(operace.Druh(), zpravy);
            if (zaznam.cSelhani != '-') {
                pSouhrn->SelhaniZapisu(zaznam.cSelhani == 'D', zaznam.nCasti >= 0);
            }
        }
        m_preruseny.reset();
        ++m_nDalsiKrok;
    }
}

void ZalozKnihovnu() {
    VytvorPrazdnouDatabazi(ZivaDatabaze());
    const SNastaveniKnihovny vychozi;
    CNastaveni nastaveni;
    nastaveni.nMagie1 = CNastaveni::nHodnotaMagie1;
    nastaveni.nMagie2 = CNastaveni::nHodnotaMagie2;
    nastaveni.nTiskPujcky = vychozi.nTiskPujcky;
    nastaveni.nTiskVraceni = vychozi.nTiskVraceni;
    nastaveni.bNeomezovat = vychozi.bNeomezovat ? 1 : 0;
    nastaveni.nDnuVypujcky = vychozi.nDnuVypujcky;
    nastaveni.bCteckaKodu = vychozi.bCteckaKodu ? 1 : 0;
    if (!nastaveni.Zapis()) {
        throw std::runtime_error("settings cannot be written");
    }
}

QStringList KontrolaDatabaze(CDatabaze& db) {
    return ZkontrolujData(db) + ZkontrolujSoubor(db);
}

void OhlasSelhani(quint64 nSeed, qint64 nKrok, const QString& strOperace, const QString& strCo) {
    const QString strZprava = QStringLiteral("\nSELHÁNÍ zkoušky výdrže: seed %1, krok %2\n"
                                             "  operace: %3\n  %4\n"
                                             "  zopakovat: scripts/soak.sh --seed %1 --steps %2\n")
                                  .arg(nSeed)
                                  .arg(nKrok)
                                  .arg(strOperace, strCo);
    std::fputs(strZprava.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

CBehVydrze::CBehVydrze(const SVolbyBehu& volby, QString strBok, CSouhrn& souhrn)
    : m_volby(volby)
    , m_strBok(std::move(strBok))
    , m_souhrn(souhrn)
    , m_pProvadec(std::make_unique<CProvadecJadra>()) {}

CBehVydrze::~CBehVydrze() = default;

bool CBehVydrze::Bez(CModelKnihovny& model, qint64 nOd, CDenik* pDenik) {
    QElapsedTimer hodiny;
    hodiny.start();
    qint64 nHlaseno = 0;
    for (qint64 nKrok = nOd; nKrok <= m_volby.nKroku; ++nKrok) {
        // A child's parent reports the progress.
        if (pDenik == nullptr && hodiny.elapsed() - nHlaseno >= 2000) {
            nHlaseno = hodiny.elapsed();
            std::fprintf(stderr, "krok %lld/%lld (%.0f kroků/s)\n", static_cast<long long>(nKrok),
                         static_cast<long long>(m_volby.nKroku),
                         double(nKrok - nOd) * 1000.0 / double(std::max<qint64>(1, nHlaseno)));
        }
        try {
            if (!Krok(model, nKrok, pDenik)) {
                return false;
            }
        } catch (const CDatabazovaChyba& chyba) {
            OhlasSelhani(m_volby.nSeed, nKrok, QString(),
                         QStringLiteral("databázová chyba mimo operaci: ") + chyba.Popis());
            return false;
        }
    }
    m_souhrn.Obsah(model.Stav().data);
    return true;
}

bool CBehVydrze::Krok(CModelKnihovny& model, qint64 nKrok, CDenik* pDenik) {
    CNahoda nahoda(m_volby.nSeed, quint64(nKrok));
    const SOperace operace = VytvorOperaci(model, nahoda);
    const EDruhOperace druh = operace.Druh();
    if (pDenik != nullptr) {
        pDenik->Zapis({SZaznamDeniku::Zacatek, nKrok, -1, druh});
        Oznam(QByteArray("S ") + QByteArray::number(nKrok) + ' ' + NazevDruhu(druh) + '\n');
    }

    enum class ESelhani { Zadne, Limit, Disk };
    ESelhani selhani = ESelhani::Zadne;
    if (m_volby.bSelhaniZapisu && nahoda.Sance(dPodilSelhani)) {
        selhani = m_volby.bPlnyDisk && nahoda.Sance(0.5) ? ESelhani::Disk : ESelhani::Limit;
    }
    const bool bZaloha = druh == EDruhOperace::Zaloha || druh == EDruhOperace::Obnova ||
                         nKrok % nKontrolaKazdych == 0;
    const QString strOperace = PopisOperace(operace);

    int nCasti = -1;
    if (selhani == ESelhani::Zadne) {
        const SOcekavani ocekavani = model.Proved(operace);
        const SVysledekOperace skutecnost = m_pProvadec->Proved(operace);
        if (pDenik != nullptr) {
            Oznam(QByteArray("P ") + QByteArray::number(nKrok) + '\n');
        }
        if (nKrok == m_volby.nPodvrh) {
            Podvrhni();
        }
        if (!(skutecnost == ocekavani.vysledek)) {
            OhlasSelhani(m_volby.nSeed, nKrok, strOperace,
                         QStringLiteral("program ukázal %1, model čekal %2")
                             .arg(Vysledek(skutecnost), Vysledek(ocekavani.vysledek)));
            return false;
        }
        const SSvet svet = PrectiSvet(m_pProvadec->Databaze(), bZaloha, m_strBok);
        if (const QString strRozdil = RozdilSveta(model.Stav(), svet); !strRozdil.isEmpty()) {
            OhlasSelhani(m_volby.nSeed, nKrok, strOperace,
                         QStringLiteral("první rozdíl: ") + strRozdil);
            return false;
        }
        m_souhrn.Operace(druh, skutecnost.zpravy);
        if (m_volby.bStopa) {
            std::fprintf(stderr, "%lld: %s → %s\n", static_cast<long long>(nKrok),
                         qPrintable(strOperace), qPrintable(Vysledek(skutecnost)));
        }
    } else {
        SVysledekOperace skutecnost;
        {
            const qint64 nVelikost = QFileInfo(ZivaDatabaze()).size();
            std::unique_ptr<COmezeniVelikosti> pLimit;
            std::unique_ptr<CPlnyDisk> pDisk;
            if (selhani == ESelhani::Limit) {
                // Mostly inside the database file, where a commit writes its pages; now and
                // then so low that even the journal cannot begin.
                pLimit = std::make_unique<COmezeniVelikosti>(
                    rlim_t(nahoda.Sance(0.3)
                               ? nahoda.Cislo(0, 16384)
                               : std::max<qint64>(0, nVelikost - nahoda.Cislo(-4096, 65536))));
            } else {
                pDisk = std::make_unique<CPlnyDisk>(QDir::currentPath(),
                                                    nahoda.Sance(0.5) ? nahoda.Cislo(0, 8192)
                                                                      : nahoda.Cislo(0, 262144));
            }
            skutecnost = m_pProvadec->Proved(operace);
        }
        if (pDenik != nullptr) {
            Oznam(QByteArray("P ") + QByteArray::number(nKrok) + '\n');
        }
        const SSvet svet = PrectiSvet(m_pProvadec->Databaze(), bZaloha, m_strBok);
        QString strRozdil;
        std::optional<SShoda> shoda = NajdiShodu(model, operace, &skutecnost, svet, strRozdil);
        if (!shoda) {
            OhlasSelhani(m_volby.nSeed, nKrok, strOperace,
                         QStringLiteral("při selhání zápisu (%1): %2")
                             .arg(selhani == ESelhani::Limit ? QStringLiteral("limit velikosti")
                                                             : QStringLiteral("plný disk"),
                                  strRozdil));
            return false;
        }
        nCasti = shoda->nCasti;
        model = std::move(shoda->model);
        m_souhrn.Operace(druh, skutecnost.zpravy);
        m_souhrn.SelhaniZapisu(selhani == ESelhani::Disk, nCasti >= 0);
    }

    if (nKrok % nKontrolaKazdych == 0) {
        if (const QStringList poruseni = KontrolaDatabaze(m_pProvadec->Databaze());
            !poruseni.isEmpty()) {
            OhlasSelhani(m_volby.nSeed, nKrok, strOperace,
                         QStringLiteral("kontrola databáze: ") + poruseni.first());
            return false;
        }
    }
    if (pDenik != nullptr) {
        const char cSelhani = selhani == ESelhani::Limit  ? 'L'
                              : selhani == ESelhani::Disk ? 'D'
                                                          : '-';
        pDenik->Zapis({SZaznamDeniku::Konec, nKrok, nCasti, druh, cSelhani});
        Oznam(QByteArray("E ") + QByteArray::number(nKrok) + '\n');
    }
    return true;
}

// A row changed behind the program's back: the check must name it at this very step.
void CBehVydrze::Podvrhni() {
    CDatabaze& db = m_pProvadec->Databaze();
    if (db.Proved(QStringLiteral("UPDATE KNIHY SET NAZEV = NAZEV || '.' WHERE ID_KNIHY_KNIHY = "
                                 "(SELECT MAX(ID_KNIHY_KNIHY) FROM KNIHY)")) == 0) {
        db.Proved(QStringLiteral("UPDATE IDS SET ID_VRACENI_FIRSTFREE = ID_VRACENI_FIRSTFREE + 1"));
    }
}
