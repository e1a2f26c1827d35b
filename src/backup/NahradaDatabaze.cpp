/*
 * Swaps a new database file in by a rename, while the old one stays reachable under a second name.
 * A failure before the rename removes that second name and leaves the database's own name
 * untouched.
 */
#include "backup/NahradaDatabaze.h"

#include "backup/Soubor.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

QByteArray Nazev(const QString& strCesta) {
    return QFile::encodeName(strCesta);
}

bool Zkopiruj(const QString& strZdroj, const QString& strCil) {
    CSoubor zdroj;
    CSoubor cil;
    if (!zdroj.OtevriKeCteni(strZdroj) || !cil.Vytvor(strCil)) {
        return false;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 nPrecteno = zdroj.Cti(buffer.data(), qint64(buffer.size()));
        if (nPrecteno < 0 || !cil.Zapis(buffer.data(), nPrecteno)) {
            return false;
        }
        // The end of the file reads as 0 bytes; the copy counts only once it is synced and closed
        // without error.
        if (nPrecteno == 0) {
            return cil.Synchronizuj() && cil.Zavri();
        }
    }
}

bool Odloz(const QString& strDatabaze, const QString& strStara) {
    // A link fails when its target name exists, so the caller removes strStara first.
    return ::link(Nazev(strDatabaze).constData(), Nazev(strStara).constData()) == 0 ||
           Zkopiruj(strDatabaze, strStara);
}

} // namespace

bool NahradDatabazi(const QString& strNova, const QString& strDatabaze, const QString& strStara) {
    QFile::remove(strStara);
    const QString strSlozkaStare = QFileInfo(strStara).absolutePath();
    if (!Odloz(strDatabaze, strStara) || !SynchronizujSlozku(strSlozkaStare)) {
        QFile::remove(strStara);
        return false;
    }
    // A rename cannot cross file systems, so strNova must lie on the database's own.
    const bool bNahrazeno =
        ::rename(Nazev(strNova).constData(), Nazev(strDatabaze).constData()) == 0;
    if (bNahrazeno) {
        // The new file already has the name, so a failed sync no longer changes the result.
        SynchronizujSlozku(QFileInfo(strDatabaze).absolutePath());
        SynchronizujSlozku(QFileInfo(strNova).absolutePath());
    }
    QFile::remove(strStara);
    return bNahrazeno;
}
