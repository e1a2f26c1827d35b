/*
 * Decides which folder receives a backup series and where the search for a medium begins.
 * SlozkaDiskety asks the environment first, then the remembered choice, then falls back to a fixed
 * path. The choice is one line of UTF-8 text under a relative name, so the current directory must
 * already be the working folder when it is read or written.
 */
#include "backup/SlozkaSvazku.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace {

// Beside tstts.dat, in the working folder: each library remembers its own medium.
const QString strSouborVolby = QStringLiteral("disketa.cfg");

QString ZapamatovanaSlozka() {
    QFile soubor(strSouborVolby);
    if (!soubor.open(QIODevice::ReadOnly)) {
        return {};
    }
    // The trim drops the line's newline; an empty line counts as no choice.
    return QString::fromUtf8(soubor.readLine(4096)).trimmed();
}

} // namespace

bool SlozkaDisketyZProstredi() {
    return !qEnvironmentVariable("TESMAR_DISKETA").isEmpty();
}

QString SlozkaDiskety() {
    if (SlozkaDisketyZProstredi()) {
        return qEnvironmentVariable("TESMAR_DISKETA");
    }
    const QString strZvolena = ZapamatovanaSlozka();
    return strZvolena.isEmpty() ? QStringLiteral("/media/floppy") : strZvolena;
}

bool ZapamatujSlozkuDiskety(const QString& strSlozka) {
    if (strSlozka.isEmpty()) {
        // Forgetting a choice that was never saved is a success.
        return !QFileInfo::exists(strSouborVolby) || QFile::remove(strSouborVolby);
    }
    // QSaveFile replaces the old file only at commit, so a failed write keeps the previous choice.
    QSaveFile soubor(strSouborVolby);
    const QByteArray radek = QDir::cleanPath(strSlozka).toUtf8() + '\n';
    return soubor.open(QIODevice::WriteOnly) && soubor.write(radek) == radek.size() &&
           soubor.commit();
}

QString PrvniSvazekDiskety(const QString& strSlozka) {
    return QDir(strSlozka).absoluteFilePath(QStringLiteral("zaloha.tzl"));
}

QStringList VymenitelnaMedia(const QStringList& korenySvazku) {
    QStringList media;
    for (const QString& strKoren : korenySvazku) {
        for (const char* szMisto : {"/media/", "/run/media/", "/mnt/"}) {
            const QString strMisto = QString::fromLatin1(szMisto);
            // The closing slash and the length test demand a folder below the place: "/media/usb"
            // passes, "/media" and "/mnt" do not.
            if (strKoren.startsWith(strMisto) && strKoren.size() > strMisto.size()) {
                media.append(strKoren);
                break;
            }
        }
    }
    return media;
}

QStringList VymenitelnaMedia() {
    QStringList koreny;
    for (const QStorageInfo& svazek : QStorageInfo::mountedVolumes()) {
        if (svazek.isValid() && svazek.isReady()) {
            koreny.append(svazek.rootPath());
        }
    }
    return VymenitelnaMedia(koreny);
}

QString PocatekVolbyMedia(const QStringList& media) {
    if (!media.isEmpty()) {
        return media.first();
    }
    // The home folder's last part serves as the user name: /home/user leads to /media/user.
    const QString strUzivatel = QDir::home().dirName();
    for (const QString& strMisto :
         {QStringLiteral("/media/") + strUzivatel, QStringLiteral("/run/media/") + strUzivatel,
          QStringLiteral("/media")}) {
        if (QFileInfo(strMisto).isDir()) {
            return strMisto;
        }
    }
    return QDir::homePath();
}
