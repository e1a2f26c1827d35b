#include "soak/HlaseniSelhani.h"

#include <cstdio>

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
