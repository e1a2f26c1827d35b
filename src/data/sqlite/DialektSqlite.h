#pragma once

#include "data/Dialekt.h"

// SQLite with the collation and like() the program registers on its connection.
class CDialektSqlite : public CDialekt {
public:
    QString Cesky(const QString& strVyraz) const override;
    QString Obsahuje(const QString& strSloupec) const override;
    QString Je(const QString& strSloupec) const override;
    QString Neni(const QString& strSloupec) const override;
    QString KlicRadku() const override;
};
