#pragma once

#include "app/Tesmar2App.h"
#include "backup/CestyZalohy.h"
#include "backup/ZapisZalohy.h"
#include "data/Databaze.h"
#include "support/PracovniSlozka.h"
#include "support/Prvky.h"

#include <QDir>
#include <QTest>

// A working folder whose database is the application's, as the dialogs find it.
class CPracovniZaloha {
public:
    CPracovniZaloha() { Aplikace()->m_pDB = &m_slozka.Db(); }
    ~CPracovniZaloha() { Aplikace()->m_pDB = nullptr; }
    CPracovniZaloha(const CPracovniZaloha&) = delete;
    CPracovniZaloha& operator=(const CPracovniZaloha&) = delete;

    CDatabaze& Db() { return m_slozka.Db(); }
    QString Cesta(const QString& strJmeno) const {
        return m_slozka.Cesta() + QLatin1Char('/') + strJmeno;
    }
    // Open, and answering a query.
    bool DatabazeOtevrena() {
        return Db().IsOpen() && Db().Hodnota(QStringLiteral("SELECT COUNT(*) FROM LIDE")).isValid();
    }

private:
    CPracovniSlozka m_slozka;
};

// A file backup of the file strSoubor at Export/zaloha.tzl.
inline void Zalohuj(const QString& strSoubor) {
    QDir().mkpath(SlozkaExportu());
    CZapisZalohy zapis;
    QVERIFY(zapis.PripravSoubor(VychoziZaloha()));
    QVERIFY(zapis.Zapis(strSoubor));
}
