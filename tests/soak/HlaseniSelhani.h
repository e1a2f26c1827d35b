#pragma once

#include <QString>
#include <QtGlobal>

// The report of a failure on stderr: seed, step, operation and the first difference.
void OhlasSelhani(quint64 nSeed, qint64 nKrok, const QString& strOperace, const QString& strCo);
