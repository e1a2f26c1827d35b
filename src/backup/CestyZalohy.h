#pragma once

#include <QString>

// The working folder's places of the backup and the restore, as absolute paths.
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

// A target that must never become a backup: the live database (also by another name of the
// same file) and the settings file; writing there would destroy them.
bool JeChranenySoubor(const QString& strCil);
