#pragma once

#include <QCollatorSortKey>
#include <QString>
#include <QStringView>

class QCollator;

// The one Czech order of the program: "ch" after "h", "č" after "c", diacritics after the bare
// letter. The lists sort with letter case telling texts apart ("Cukr" < "cukr" < "Čáp"); the
// database's collation and the look-ups of names ignore it (Č = č).
const QCollator& CeskeRazeni(Qt::CaseSensitivity citlivost = Qt::CaseSensitive);

// Below zero when a comes first, zero when the order holds them equal.
int PorovnejCesky(QStringView a, QStringView b, Qt::CaseSensitivity citlivost = Qt::CaseSensitive);

// The text's key in the order with letter case counting: keys compare as their texts do, but
// a sort of many rows makes each key once instead of comparing texts n log n times.
QCollatorSortKey KlicRazeni(const QString& strText);
