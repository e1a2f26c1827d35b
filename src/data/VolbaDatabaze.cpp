/*
 * Decides what to open for a working folder: the name comes from the settings file or else the
 * default, a file name is placed in the folder, and a server address is returned unchanged unless
 * it carries a password.
 */
#include "data/VolbaDatabaze.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/postgres/AdresaServeru.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

QString DatabazeSlozky(const QString& strSlozka) {
    const QDir slozka(strSlozka);
    const QString strSoubor = slozka.filePath(QString::fromLatin1(szSouborVolbyDatabaze));
    QString strDatabaze;
    if (QFileInfo::exists(strSoubor)) {
        const QSettings volba(strSoubor, QSettings::IniFormat);
        if (volba.status() != QSettings::NoError) {
            throw CDatabazovaChyba(QStringLiteral("Soubor %1 nelze přečíst.").arg(strSoubor));
        }
        // A comma splits an INI value into a list; an address with several hosts has them.
        strDatabaze = volba.value(QStringLiteral("databaze")).toStringList().join(u',').trimmed();
    }
    // Covers both a missing file and a file that leaves the key out or blank.
    if (strDatabaze.isEmpty()) {
        strDatabaze = QString::fromLatin1(strSouborDatabaze);
    }
    if (!JeAdresaServeru(strDatabaze)) {
        // A relative name is taken from the folder, while an absolute path stays as it is.
        return slozka.absoluteFilePath(strDatabaze);
    }
    if (MaHeslo(strDatabaze)) {
        throw CDatabazovaChyba(QStringLiteral("Soubor %1 uvádí heslo k databázi, a to do něj "
                                              "nepatří: heslo patří do ~/.pgpass nebo do souboru "
                                              "služeb PostgreSQL.")
                                   .arg(strSoubor));
    }
    return strDatabaze;
}
