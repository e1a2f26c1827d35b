/*
 * Builds the absolute paths used by the backup and the restore, and tells which files must not be
 * written over. The paths are worked out anew on each call and share no state.
 */
#include "backup/CestyZalohy.h"

#include "backup/Soubor.h"
#include "data/Schema.h"
#include "settings/Nastaveni.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The result follows the process's current directory at the time of the call, so changing the
// directory moves all these places.
QString VPracovniSlozce(const QString& strJmeno) {
    return QDir::current().absoluteFilePath(strJmeno);
}

// The same place by name, also when the file does not exist yet.
bool StejneMisto(const QString& strPrvni, const QString& strDruhy) {
    const QFileInfo prvni(strPrvni);
    const QFileInfo druhy(strDruhy);
    return prvni.fileName() == druhy.fileName() &&
           QFileInfo(prvni.absolutePath()).canonicalFilePath() ==
               QFileInfo(druhy.absolutePath()).canonicalFilePath();
}

} // namespace

QString SlozkaExportu() {
    return VPracovniSlozce(QStringLiteral("Export"));
}

QString VychoziZaloha() {
    return QDir(SlozkaExportu()).absoluteFilePath(QStringLiteral("zaloha.tzl"));
}

QString SlozkaTemp() {
    return VPracovniSlozce(QStringLiteral("Temp"));
}

QString NovaDatabaze() {
    return QDir(SlozkaTemp()).absoluteFilePath(QStringLiteral("Tmp_new.dat"));
}

QString StaraDatabaze() {
    return QDir(SlozkaTemp()).absoluteFilePath(QStringLiteral("Tmp_old.dat"));
}

QString ZivaDatabaze() {
    return VPracovniSlozce(QString::fromLatin1(strSouborDatabaze));
}

QString JmenoSvazku(const QString& strPrvni, int nPoradi) {
    // Volume 12 of "zaloha.tzl" is "zaloha.012". qMin lets a name shorter than three characters go
    // whole: "ab" gives "000" for 0.
    return strPrvni.chopped(qMin<qsizetype>(3, strPrvni.size())) +
           QStringLiteral("%1").arg(nPoradi, 3, 10, QLatin1Char('0'));
}

void PripravSlozkyPracovni() {
    for (const QString& strSlozka : {SlozkaExportu(), SlozkaTemp()}) {
        QDir().mkpath(strSlozka);
    }
}

bool JeChranenySoubor(const QString& strCil) {
    for (const QString& strChraneny :
         {ZivaDatabaze(), VPracovniSlozce(QString::fromLatin1(CNastaveni::szSoubor))}) {
        // Both tests are needed: the first finds another name of an existing file, the second also
        // matches a file that has not been made yet.
        if (TentyzSoubor(strCil, strChraneny) || StejneMisto(strCil, strChraneny)) {
            return true;
        }
    }
    return false;
}
