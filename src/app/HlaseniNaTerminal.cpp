/*
 * Sends a reason to stderr as one line in the locale's encoding.
 */
#include "app/HlaseniNaTerminal.h"

#include <cstdio>

void HlasNaTerminal(const QString& strDuvod) {
    const QByteArray radek = (QStringLiteral("tesmar: ") + strDuvod + u'\n').toLocal8Bit();
    // Raw bytes, not a format string: a percent sign in a path stays literal.
    std::fwrite(radek.constData(), 1, size_t(radek.size()), stderr);
    std::fflush(stderr);
}
