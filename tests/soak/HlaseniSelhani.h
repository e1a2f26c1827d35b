#pragma once

#include <QString>
#include <QtGlobal>

struct SVolbyBehu;

// The report of a failure on stderr: seed, step, operation and the first difference, and the
// command that runs the same steps again (kills land elsewhere each time; the steps do not
// change with them).
void OhlasSelhani(const SVolbyBehu& volby, qint64 nKrok, const QString& strOperace,
                  const QString& strCo);
