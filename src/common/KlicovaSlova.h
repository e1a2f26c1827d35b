#pragma once

#include <QString>
#include <QStringList>

// Keywords of a book are stored as one text, each keyword enclosed in '~': "~A~~B~".
QString ZakodujKlicovaSlova(const QStringList& seznam);
QStringList DekodujKlicovaSlova(const QString& strUlozeno);
