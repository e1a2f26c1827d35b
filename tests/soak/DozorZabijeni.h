#pragma once

#include "soak/Prehravac.h"
#include "soak/VolbyBehu.h"

#include <QString>
#include <QStringList>

class CSouhrn;

// A run with kills: the steps run in a child process that journals each operation's begin
// and end; this parent kills it with SIGKILL at random moments (mostly inside an operation:
// a commit, a backup's copy, a restore's replacement), then checks that the files equal the
// model before or after the interrupted operation and never anything between, records its
// verdict in the journal and starts the child again, which replays the journal and goes on.
class CDozorZabijeni {
public:
    // strProgram with argumenty runs the child; the working folder is the current one.
    CDozorZabijeni(const SVolbyBehu& volby, QString strProgram, QStringList argumenty,
                   QString strBok, CSouhrn& souhrn);

    // False after a failure, already reported (by the child or here).
    bool Bez();

private:
    bool OverPoZabiti(CPrehravac& prehravac);

    SVolbyBehu m_volby;
    QString m_strProgram;
    QStringList m_argumenty;
    QString m_strBok;
    QString m_strDenik;
    CSouhrn& m_souhrn;
};
