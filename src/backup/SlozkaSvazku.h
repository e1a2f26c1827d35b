#pragma once

#include <QString>
#include <QStringList>

// The folder that receives a backup series on a removable medium. It stands for the diskette
// drive of old, and a machine today has none: the operator chooses the medium's folder once,
// and the choice is kept in a small file beside the settings.

// $TESMAR_DISKETA when set (used as it stands), else the folder chosen last, else
// /media/floppy.
QString SlozkaDiskety();
// TESMAR_DISKETA names the folder: nothing is asked or remembered then.
bool SlozkaDisketyZProstredi();
// Keeps strSlozka as the folder chosen last; an empty text forgets the choice. False when
// the file cannot be written or removed.
bool ZapamatujSlozkuDiskety(const QString& strSlozka);

// The first volume of a series in strSlozka.
QString PrvniSvazekDiskety(const QString& strSlozka);

// The mount points of removable media (what the desktop mounts under /media, /run/media and
// what an administrator mounts under /mnt), from those of every mounted volume.
QStringList VymenitelnaMedia(const QStringList& korenySvazku);
// The same for the volumes mounted now.
QStringList VymenitelnaMedia();
// Where the folder chooser starts: the first medium, else the folder where the desktop would
// mount one, else the home folder.
QString PocatekVolbyMedia(const QStringList& media);
