/*
 * Drives a soak run step by step: an operation is generated from the model's state, performed by
 * the program, and the files are read back and compared with the model. Bez loops over the steps,
 * and Krok picks the operation, decides whether writes fail under it, and hands it to Proved or
 * ProvedPriSelhani. Both answer how much of the operation was done, or nothing after a reported
 * failure, which ends the run. With a journal, a step's start is written down and announced before
 * the operation, its end after the checks.
 */
#include "soak/BehVydrze.h"

#include "backup/CestyZalohy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "soak/GeneratorOperaci.h"
#include "soak/HlaseniSelhani.h"
#include "soak/KontrolaDatabaze.h"
#include "soak/Nahoda.h"
#include "soak/Provadec.h"
#include "soak/SelhaniZapisu.h"
#include "soak/ShodaStavu.h"
#include "soak/Souhrn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <cstdio>

namespace {

// How often a step of a run with failing writes runs under one.
constexpr double dPodilSelhani = 0.1;
// Every so many steps the invariants, the integrity check and the backup file are checked.
constexpr qint64 nKontrolaKazdych = 100;

// Flushed at once because stdout to a parent process is a pipe and would be buffered; a late line
// would spoil the parent's timing of the operation and of its kill.
void Oznam(const QByteArray& radek) {
    std::fputs(radek.constData(), stdout);
    std::fflush(stdout);
}

} // namespace

// Takes ownership of the performer and copies the options, but keeps souhrn by reference, so the
// summary must outlive this object.
CBehVydrze::CBehVydrze(const SVolbyBehu& volby, std::unique_ptr<CProvadec> pProvadec,
                       QString strBok, CSouhrn& souhrn)
    : m_volby(volby)
    , m_strBok(std::move(strBok))
    , m_souhrn(souhrn)
    , m_pProvadec(std::move(pProvadec)) {}

// Defined here and not in the header, where CProvadec is only declared: unique_ptr needs the
// complete type to delete it.
CBehVydrze::~CBehVydrze() = default;

bool CBehVydrze::Bez(CModelKnihovny& model, qint64 nOd, CDenik* pDenik) {
    QElapsedTimer hodiny;
    hodiny.start();
    qint64 nHlaseno = 0;
    for (qint64 nKrok = nOd; nKrok <= m_volby.nKroku; ++nKrok) {
        // A child's parent reports the progress.
        if (pDenik == nullptr && hodiny.elapsed() - nHlaseno >= 2000) {
            nHlaseno = hodiny.elapsed();
            // The speed counts the steps finished since nOd, not since step 1, so a run resumed at
            // step 500 does not claim the earlier ones.
            std::fprintf(stderr, "krok %lld/%lld (%.0f kroků/s)\n", static_cast<long long>(nKrok),
                         static_cast<long long>(m_volby.nKroku),
                         double(nKrok - nOd) * 1000.0 / double(std::max<qint64>(1, nHlaseno)));
        }
        try {
            if (!Krok(model, nKrok, pDenik)) {
                return false;
            }
        } catch (const CDatabazovaChyba& chyba) {
            // The step's description is local to Krok and gone by now, hence the empty operation.
            // The journal's std::runtime_error is not caught here and goes on to the caller.
            OhlasSelhani(m_volby, nKrok, QString(),
                         QStringLiteral("databázová chyba mimo operaci: ") + chyba.Popis());
            return false;
        }
    }
    m_souhrn.Obsah(model.Stav().data);
    return true;
}

bool CBehVydrze::Krok(CModelKnihovny& model, qint64 nKrok, CDenik* pDenik) {
    // The generator depends on the seed and the step number alone, and the operation is its first
    // use. The parent in DozorZabijeni.cpp repeats exactly this to rebuild a killed step's
    // operation, so a draw added before VytvorOperaci would make the two disagree.
    CNahoda nahoda(m_volby.nSeed, quint64(nKrok));
    const SOperace operace = VytvorOperaci(model, nahoda);
    const EDruhOperace druh = operace.Druh();
    if (pDenik != nullptr) {
        // The journal comes before the announcement: the parent may kill as soon as it reads the S
        // line, and must then find this step begun in the journal.
        pDenik->Zapis({SZaznamDeniku::Zacatek, nKrok, -1, druh});
        Oznam(QByteArray("S ") + QByteArray::number(nKrok) + ' ' + NazevDruhu(druh) + '\n');
    }
    ESelhani selhani = ESelhani::Zadne;
    // Drawn after the operation, so switching failures on does not change what this step does to a
    // given model. With bPlnyDisk the tenth is split in half, about 5 % of steps on a full disk
    // and 5 % under a size limit; without it all are limits.
    if (m_volby.bSelhaniZapisu && nahoda.Sance(dPodilSelhani)) {
        selhani = m_volby.bPlnyDisk && nahoda.Sance(0.5) ? ESelhani::Disk : ESelhani::Limit;
    }
    // SKrok refers to operace without copying it, so it must not outlive this call.
    SKrok krok{nKrok, operace, PopisOperace(operace),
               druh == EDruhOperace::Zaloha || druh == EDruhOperace::Obnova ||
                   nKrok % nKontrolaKazdych == 0};
    const std::optional<int> nCasti = selhani == ESelhani::Zadne
                                          ? Proved(model, krok, pDenik)
                                          : ProvedPriSelhani(model, krok, selhani, nahoda, pDenik);
    // Tests for a missing value, not for zero: 0 means that nothing was written, which is a valid
    // outcome under failing writes.
    if (!nCasti) {
        return false;
    }
    if (nKrok % nKontrolaKazdych == 0) {
        if (const QStringList poruseni = KontrolaDatabaze(m_pProvadec->Databaze());
            !poruseni.isEmpty()) {
            OhlasSelhani(m_volby, nKrok, krok.strOperace,
                         QStringLiteral("kontrola databáze: ") + poruseni.first());
            return false;
        }
    }
    if (pDenik != nullptr) {
        const char cSelhani = selhani == ESelhani::Limit  ? 'L'
                              : selhani == ESelhani::Disk ? 'D'
                                                          : '-';
        // Written after all checks of the step, so a step that failed one has no end record.
        // nCasti tells a replay how much of the operation to apply.
        pDenik->Zapis({SZaznamDeniku::Konec, nKrok, *nCasti, druh, cSelhani});
        Oznam(QByteArray("E ") + QByteArray::number(nKrok) + '\n');
    }
    return true;
}

std::optional<int> CBehVydrze::Proved(CModelKnihovny& model, const SKrok& krok, CDenik* pDenik) {
    // The model moves on to the state after the operation here, and the files are compared with
    // that state below.
    const SOcekavani ocekavani = model.Proved(krok.operace);
    const SVysledekOperace skutecnost = m_pProvadec->Proved(krok.operace);
    if (pDenik != nullptr) {
        // Announced before the checks, so the duration the parent measures covers the operation
        // and not the reading back.
        Oznam(QByteArray("P ") + QByteArray::number(krok.nKrok) + '\n');
    }
    if (krok.nKrok == m_volby.nPodvrh) {
        // Placed between the operation and PrectiSvet, so that the comparison of this same step
        // reads the changed row.
        Podvrhni();
    }
    Stopa(krok, skutecnost);
    if (!(skutecnost == ocekavani.vysledek)) {
        OhlasSelhani(m_volby, krok.nKrok, krok.strOperace,
                     QStringLiteral("program ukázal %1, model čekal %2")
                         .arg(PopisVysledku(skutecnost), PopisVysledku(ocekavani.vysledek)));
        return std::nullopt;
    }
    const SSvet svet = PrectiSvet(m_pProvadec->Databaze(), krok.bZaloha, m_strBok);
    if (const QString strRozdil = RozdilSveta(model.Stav(), svet); !strRozdil.isEmpty()) {
        OhlasSelhani(m_volby, krok.nKrok, krok.strOperace,
                     QStringLiteral("první rozdíl: ") + strRozdil);
        return std::nullopt;
    }
    m_souhrn.Operace(krok.operace.Druh(), skutecnost.zpravy);
    return -1;
}

std::optional<int> CBehVydrze::ProvedPriSelhani(CModelKnihovny& model, const SKrok& krok,
                                                ESelhani selhani, CNahoda& nahoda, CDenik* pDenik) {
    // Unlike in Proved, the model is not advanced first: whether the operation succeeds is unknown
    // until the files are read, so NajdiShodu looks for the outcome starting from the state before
    // it.
    SVysledekOperace skutecnost;
    {
        std::unique_ptr<COmezeniVelikosti> pLimit;
        std::unique_ptr<CPlnyDisk> pDisk;
        if (selhani == ESelhani::Limit) {
            // Mostly inside the database file, where a commit writes its pages; now and then
            // so low that even the journal cannot begin.
            const qint64 nVelikost = QFileInfo(ZivaDatabaze()).size();
            // In the common case the limit lies between 4096 bytes above the file's size and 65536
            // below it, never under zero. For a file of 40960 bytes, a draw of -4096 gives 45056,
            // and a draw of 65536 gives -24576, raised to 0.
            pLimit = std::make_unique<COmezeniVelikosti>(rlim_t(
                nahoda.Sance(0.3) ? nahoda.Cislo(0, 16384)
                                  : std::max<qint64>(0, nVelikost - nahoda.Cislo(-4096, 65536))));
        } else {
            pDisk = std::make_unique<CPlnyDisk>(QDir::currentPath(), nahoda.Sance(0.5)
                                                                         ? nahoda.Cislo(0, 8192)
                                                                         : nahoda.Cislo(0, 262144));
        }
        // The limit or the full disk ends with this block; reading the files inside it would put
        // the check's own writes under the same failure.
        skutecnost = m_pProvadec->Proved(krok.operace);
    }
    if (pDenik != nullptr) {
        Oznam(QByteArray("P ") + QByteArray::number(krok.nKrok) + '\n');
    }
    Stopa(krok, skutecnost);
    // With the space back the files must show the whole operation with its messages, or none
    // of it (some books of a discard) with its failure's message.
    const SSvet svet = PrectiSvet(m_pProvadec->Databaze(), krok.bZaloha, m_strBok);
    QString strRozdil;
    std::optional<SShoda> shoda = NajdiShodu(model, krok.operace, &skutecnost, svet, strRozdil);
    if (!shoda) {
        OhlasSelhani(m_volby, krok.nKrok, krok.strOperace,
                     QStringLiteral("při selhání zápisu (%1): %2")
                         .arg(selhani == ESelhani::Limit ? QStringLiteral("limit velikosti")
                                                         : QStringLiteral("plný disk"),
                              strRozdil));
        return std::nullopt;
    }
    // The model takes the state that matched the files, whether the operation went through or not,
    // and the next step is generated from it.
    model = std::move(shoda->model);
    m_souhrn.Operace(krok.operace.Druh(), skutecnost.zpravy);
    // The second argument is true when the operation was not completed, since -1 stands for all of
    // its writes.
    m_souhrn.SelhaniZapisu(selhani == ESelhani::Disk, shoda->nCasti >= 0);
    return shoda->nCasti;
}

void CBehVydrze::Stopa(const SKrok& krok, const SVysledekOperace& skutecnost) const {
    if (m_volby.bStopa) {
        std::fprintf(stderr, "%lld: %s → %s\n", static_cast<long long>(krok.nKrok),
                     qPrintable(krok.strOperace), qPrintable(PopisVysledku(skutecnost)));
    }
}

// A row changed behind the program's back: the check must name it at this very step.
void CBehVydrze::Podvrhni() {
    CDatabaze& db = m_pProvadec->Databaze();
    // On an empty KNIHY the subquery gives NULL, no row matches and the count is 0; a counter in
    // IDS is then raised, so there is a difference to find even without books.
    if (db.Proved(QStringLiteral("UPDATE KNIHY SET NAZEV = NAZEV || '.' WHERE ID_KNIHY_KNIHY = "
                                 "(SELECT MAX(ID_KNIHY_KNIHY) FROM KNIHY)")) == 0) {
        db.Proved(QStringLiteral("UPDATE IDS SET ID_VRACENI_FIRSTFREE = ID_VRACENI_FIRSTFREE + 1"));
    }
}
