/*
 * Builds two Czech collators, one for each treatment of letter case, and serves comparisons and
 * sort keys from them.
 */
#include "common/CeskeRazeni.h"

#include <QCollator>
#include <QLocale>

namespace {

QCollator Kolator(Qt::CaseSensitivity citlivost) {
    QCollator kolator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    kolator.setCaseSensitivity(citlivost);
    return kolator;
}

} // namespace

const QCollator& CeskeRazeni(Qt::CaseSensitivity citlivost) {
    // Both are built once, at the first call, and shared by reference afterwards.
    static const QCollator s_sVelikosti = Kolator(Qt::CaseSensitive);
    static const QCollator s_bezVelikosti = Kolator(Qt::CaseInsensitive);
    return citlivost == Qt::CaseSensitive ? s_sVelikosti : s_bezVelikosti;
}

int PorovnejCesky(QStringView a, QStringView b, Qt::CaseSensitivity citlivost) {
    return CeskeRazeni(citlivost).compare(a, b);
}

QCollatorSortKey KlicRazeni(const QString& strText) {
    return CeskeRazeni().sortKey(strText);
}
