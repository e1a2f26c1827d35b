#pragma once

#include <QString>

// The working folder's places of the backup, the restore and the exports, as absolute paths.
QString SlozkaExportu();
QString VychoziZaloha();
QString SlozkaTemp();
QString NovaDatabaze();  // Temp/Tmp_new.dat: the database rebuilt from a backup
QString StaraDatabaze(); // Temp/Tmp_old.dat: the previous database while it is replaced
QString ZivaDatabaze();  // Tesmar.mdb

// Volume nPoradi (0 for the second volume, 1 for the third ...) of the series whose first
// volume is strPrvni: its name without the last three characters, then nPoradi in three
// digits ("zaloha.tzl" gives "zaloha.000").
QString JmenoSvazku(const QString& strPrvni, int nPoradi);

// Makes Export/ and Temp/ when they are missing, so that a dialog proposing a file there
// finds its folder; a folder that cannot be made is left to the writer to report.
void PripravSlozkyPracovni();

// A file the program must never write on a user's choice (an export, a print to a file, a
// backup): the live database and the settings file, also by another name of the same file
// (a symbolic or a hard link); writing there would destroy them.
bool JeChranenySoubor(const QString& strCil);
