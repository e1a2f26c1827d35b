/*
 * Prints a failed soak step to stderr, with a command that repeats the run from the same seed and
 * with the same modes.
 */
#include "soak/HlaseniSelhani.h"

#include "soak/VolbyBehu.h"

#include <cstdio>

void OhlasSelhani(const SVolbyBehu& volby, qint64 nKrok, const QString& strOperace,
                  const QString& strCo) {
    QString strZnovu =
        QStringLiteral("scripts/soak.sh --seed %1 --steps %2").arg(volby.nSeed).arg(nKrok);
    if (volby.bSelhaniZapisu) {
        strZnovu += QStringLiteral(" --write-failures");
    }
    if (volby.bZabijeni) {
        strZnovu += QStringLiteral(" --kills");
    }
    // The three texts go in through one arg call, which fills %3 to %5 in a single pass, so a "%1"
    // inside them stays.
    const QString strZprava = QStringLiteral("\nSELHÁNÍ zkoušky výdrže: seed %1, krok %2\n"
                                             "  operace: %3\n  %4\n  zopakovat: %5\n")
                                  .arg(volby.nSeed)
                                  .arg(nKrok)
                                  .arg(strOperace, strCo, strZnovu);
    std::fputs(strZprava.toUtf8().constData(), stderr);
    std::fflush(stderr);
}
