// The restore of a backup, from the read to the reopened database, in a process of its own:
// the test that kills it on the way checks what every moment leaves behind.
//   obnova_v_procesu WORKING_FOLDER BACKUP

#include "backup/CestyZalohy.h"
#include "backup/CteniZalohy.h"
#include "backup/KontrolaObsahu.h"
#include "backup/NahradaDatabaze.h"
#include "backup/Soubor.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    const QStringList argumenty = aplikace.arguments();
    if (argumenty.size() != 3 || !QDir::setCurrent(argumenty.at(1))) {
        return 2;
    }
    try {
        CDatabaze db;
        db.Open(ZivaDatabaze());
        QDir().mkpath(SlozkaTemp());
        CSoubor vystup;
        if (!vystup.Vytvor(NovaDatabaze())) {
            return 1;
        }
        CCteniZalohy cteni;
        if (!cteni.Cti(argumenty.at(2), vystup) || !JeDatabaziProgramu(NovaDatabaze())) {
            return 1;
        }
        db.Close();
        if (!NahradDatabazi(NovaDatabaze(), ZivaDatabaze(), StaraDatabaze())) {
            return 1;
        }
        db.Open(ZivaDatabaze());
    } catch (const CDatabazovaChyba&) {
        return 1;
    }
    return 0;
}
