/*
 * Supervises a child process that performs the steps, kills it at random moments and judges what
 * it left on the disk. Bez starts a child, follows its announced lines and either kills it or lets
 * it finish; after a kill OverPoZabiti checks the files and the loop starts another child. Parent
 * and child share the journal: the parent replays it into its own model and adds a verdict on an
 * interrupted step. The child must be dead before the parent reads the files or writes to the
 * journal.
 */
#include "soak/DozorZabijeni.h"

#include "backup/CestyZalohy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "soak/CteniSveta.h"
#include "soak/GeneratorOperaci.h"
#include "soak/HlaseniSelhani.h"
#include "soak/KontrolaDatabaze.h"
#include "soak/Nahoda.h"
#include "soak/SelhaniZapisu.h"
#include "soak/ShodaStavu.h"
#include "soak/Souhrn.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <array>
#include <csignal>
#include <cstdio>

namespace {

// How much likelier a kill is inside an operation of the kind: the long copies and the
// operations of many rows most.
double VahaZabiti(EDruhOperace druh) {
    // The weights are relative: a backup is killed six times as often as an operation of the
    // default weight, the other conditions being equal.
    switch (druh) {
    case EDruhOperace::Zaloha:
    case EDruhOperace::Obnova:
        return 6.0;
    case EDruhOperace::Pujceni:
    case EDruhOperace::Vraceni:
    case EDruhOperace::Vyrazeni:
    case EDruhOperace::VymazaniKnihy:
    case EDruhOperace::PresunKnih:
    case EDruhOperace::ZmenaNastaveni:
        return 2.0;
    default:
        return 1.0;
    }
}
// About the mean weight over the run's mix.
constexpr double dPrumernaVaha = 1.7;

} // namespace

// m_strDenik is built from the member m_strBok, as the parameter has been moved from by then. This
// relies on m_strBok being declared before m_strDenik in the class.
CDozorZabijeni::CDozorZabijeni(const SVolbyBehu& volby, QString strProgram, QStringList argumenty,
                               QString strBok, CSouhrn& souhrn)
    : m_volby(volby)
    , m_strProgram(std::move(strProgram))
    , m_argumenty(std::move(argumenty))
    , m_strBok(std::move(strBok))
    , m_strDenik(QDir(m_strBok).filePath(QStringLiteral("denik")))
    , m_souhrn(souhrn) {}

bool CDozorZabijeni::Bez() {
    // A negative count asks for one kill per 40 steps, rounded down: 1000 steps give 25, and fewer
    // than 40 give none.
    const int nZabiti = m_volby.nZabiti >= 0 ? m_volby.nZabiti : int(m_volby.nKroku / 40);
    CPrehravac prehravac(m_volby.nSeed);
    // Kills are drawn from a generator of their own, so they take no numbers from those that
    // generate the steps.
    CNahoda nahoda(m_volby.nSeed ^ 0x5a5a5a5a5a5a5a5aULL, 0);
    // How long an operation of each kind takes, from its begin to its end, in microseconds.
    std::array<double, nDruhuOperaci> trvani{};
    // Starting guesses, corrected by the measured times as soon as operations of the kind finish.
    trvani.fill(500.0);
    trvani[size_t(EDruhOperace::Zaloha)] = trvani[size_t(EDruhOperace::Obnova)] = 3000.0;
    QElapsedTimer hodiny;
    hodiny.start();
    qint64 nPosledniHlaseni = 0;
    qint64 nKrok = 0; // the last step the child announced

    while (true) {
        QProcess potomek;
        // The child's errors go straight to this process's stderr, while its stdout stays readable
        // here for the S, P and E lines.
        potomek.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        potomek.start(m_strProgram, m_argumenty);
        if (!potomek.waitForStarted(30000)) {
            OhlasSelhani(m_volby, prehravac.DalsiKrok(), QString(),
                         QStringLiteral("podřízený proces nelze spustit"));
            return false;
        }
        bool bZabit = false;
        EDruhOperace druh = EDruhOperace::Pujceni;
        QElapsedTimer zacatek;
        while (!bZabit && potomek.state() != QProcess::NotRunning) {
            // Returns after 100 ms even without output, so that the loop notices an ended child
            // and still reports progress.
            potomek.waitForReadyRead(100);
            while (!bZabit && potomek.canReadLine()) {
                const QList<QByteArray> casti = potomek.readLine().trimmed().split(' ');
                nKrok = casti.value(1).toLongLong();
                if (casti.first() == "P") {
                    double& dTrvani = trvani[size_t(druh)];
                    // A moving average in which a new measurement weighs one fifth: 500 followed
                    // by a measured 1000 gives 600. The timer was started by the S line of the
                    // same step, which comes before its P line.
                    dTrvani = 0.8 * dTrvani + 0.2 * double(zacatek.nsecsElapsed()) / 1000.0;
                    continue;
                }
                if (casti.first() != "S") {
                    continue;
                }
                DruhPodleNazvu(QString::fromLatin1(casti.value(2)), druh);
                zacatek.start();
                // Counts the current step too, and is at least 1 to keep the division below valid.
                const qint64 nZbyva = std::max<qint64>(1, m_volby.nKroku - nKrok + 1);
                // Kills still due, spread over the steps left and scaled by the weight. With 25
                // kills due at step 1 of 1000, a backup gets 0.025 * 6 / 1.7, about 0.088, and a
                // default operation about 0.015. The chance grows when the kills lag behind the
                // plan.
                const double dSance = double(nZabiti - m_souhrn.PocetZabiti()) / double(nZbyva) *
                                      VahaZabiti(druh) / dPrumernaVaha;
                if (m_souhrn.PocetZabiti() < nZabiti && nahoda.Sance(dSance)) {
                    // Anywhere from its first statement to a little after its end.
                    const double dPockat =
                        double(nahoda.Cislo(0, 1000)) / 1000.0 * 1.3 * trvani[size_t(druh)];
                    // With a mean of 500 µs the wait goes up to 650 µs; a draw of 800 waits 520.
                    // No output is read meanwhile, so the child may already be in a later step,
                    // and the verdict therefore rests on the journal and not on nKrok or druh.
                    QThread::usleep(quint64(dPockat));
                    ::kill(pid_t(potomek.processId()), SIGKILL);
                    bZabit = true;
                }
            }
            if (hodiny.elapsed() - nPosledniHlaseni > 2000) {
                nPosledniHlaseni = hodiny.elapsed();
                std::fprintf(stderr, "krok %lld/%lld, zabití %d/%d\n",
                             static_cast<long long>(nKrok), static_cast<long long>(m_volby.nKroku),
                             m_souhrn.PocetZabiti(), nZabiti);
            }
        }
        // Waits without a limit, because until the process is really gone it could still change
        // the files being checked.
        potomek.waitForFinished(-1);
        if (!bZabit) {
            if (potomek.exitStatus() != QProcess::NormalExit || potomek.exitCode() != 0) {
                // The child has reported what failed; a crash is a failure of its own.
                if (potomek.exitStatus() != QProcess::NormalExit) {
                    OhlasSelhani(m_volby, nKrok, QString(),
                                 QStringLiteral("podřízený proces spadl"));
                }
                return false;
            }
            // Brings the parent's model up to the last step from the journal, so that the summary
            // gets the final contents.
            prehravac.Pokracuj(CDenik::Precti(m_strDenik), &m_souhrn);
            m_souhrn.Obsah(prehravac.Model().Stav().data);
            return true;
        }
        if (!OverPoZabiti(prehravac)) {
            return false;
        }
    }
}

bool CDozorZabijeni::OverPoZabiti(CPrehravac& prehravac) {
    prehravac.Pokracuj(CDenik::Precti(m_strDenik), &m_souhrn);
    // A kill on a full disk leaves the file system shrunk.
    if (m_volby.bPlnyDisk) {
        CPlnyDisk::Uvolni(QDir::currentPath());
    }
    const std::optional<SZaznamDeniku> preruseny = prehravac.Preruseny();
    // Without an interrupted step the reports name the step that would come next.
    const qint64 nKrok = preruseny ? preruseny->nKrok : prehravac.DalsiKrok();
    QString strOperace;
    try {
        CDatabaze db;
        db.Open(ZivaDatabaze());
        // The backup is read after any kill, whatever was running, as the kill may have struck
        // while that file was being written.
        const SSvet svet = PrectiSvet(db, true, m_strBok);
        QString strRozdil;
        if (preruseny) {
            // Rebuilds the operation as Krok does, with the same seed and step, on the model as it
            // was before the step. This must come before the verdict is replayed, which may move
            // the model on.
            CNahoda nahoda(m_volby.nSeed, quint64(nKrok));
            const SOperace operace = VytvorOperaci(prehravac.Model(), nahoda);
            strOperace = PopisOperace(operace);
            // The messages of the killed operation are unknown, hence nullptr: the files alone
            // decide which state matches.
            const std::optional<SShoda> shoda =
                NajdiShodu(prehravac.Model(), operace, nullptr, svet, strRozdil);
            if (!shoda) {
                OhlasSelhani(m_volby, nKrok, strOperace,
                             QStringLiteral("po zabití ani stav před operací, ani po ní: ") +
                                 strRozdil);
                return false;
            }
            // The temporary opens the journal for appending and closes it at the end of the
            // statement. The verdict has to be there before the next child starts, since that
            // child learns from it whether the step is to run again.
            CDenik(m_strDenik)
                .Zapis({SZaznamDeniku::Preruseni, nKrok, shoda->nCasti, operace.Druh(), '-'});
            // Replays the verdict just written, so that this model agrees with the one the next
            // child will build.
            prehravac.Pokracuj(CDenik::Precti(m_strDenik), &m_souhrn);
            m_souhrn.Zabiti(operace.Druh(), shoda->nCasti);
        } else {
            // No operation was under way, so the files must equal the model exactly, with no
            // alternative states to try.
            strRozdil = RozdilSveta(prehravac.Model().Stav(), svet);
            if (!strRozdil.isEmpty()) {
                OhlasSelhani(m_volby, nKrok, QStringLiteral("(zabití mezi operacemi)"),
                             QStringLiteral("první rozdíl: ") + strRozdil);
                return false;
            }
            m_souhrn.Zabiti(std::nullopt, -1);
        }
        // Applies to both cases: files that match the model row by row must also pass the check of
        // the database itself.
        if (const QStringList poruseni = KontrolaDatabaze(db); !poruseni.isEmpty()) {
            OhlasSelhani(m_volby, nKrok, strOperace,
                         QStringLiteral("po zabití kontrola databáze: ") + poruseni.first());
            return false;
        }
    } catch (const CDatabazovaChyba& chyba) {
        OhlasSelhani(m_volby, nKrok, strOperace,
                     QStringLiteral("po zabití nelze databázi otevřít: ") + chyba.Popis());
        return false;
    }
    return true;
}
