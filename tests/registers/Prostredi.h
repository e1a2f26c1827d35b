#pragma once

#include "app/Tesmar2App.h"
#include "app/TovarnaPohledu.h"
#include "common/Hodiny.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
#include "support/PracovniSlozka.h"
#include "support/StavDatabaze.h"
#include "support/ZaznamZprav.h"

#include <QTest>
#include <memory>

// What every register test works in: a fresh database, the message recorder, empty field
// history and the entry view on screen with its loans page active.
struct SProstredi {
    SProstredi() {
        CHodiny::Nastav(QDateTime(QDate(2005, 3, 1), QTime(10, 0)));
        Aplikace()->m_pDB = &slozka.Db();
        Aplikace()->m_HistoriePoli = CHistoriePoli();
        view.resize(900, 700);
        view.show();
        view.activateWindow();
        if (!QTest::qWaitForWindowActive(&view)) {
            qWarning("the entry view did not become active");
        }
    }
    ~SProstredi() { Aplikace()->m_pDB = nullptr; }

    CDatabaze& Db() { return slozka.Db(); }
    QList<QVariantList> Radky(const QString& strSQL) { return Dotaz(Db(), strSQL); }
    qint32 Hodnota(const QString& strSQL) { return Cislo(Db(), strSQL); }
    QStringList Stav() { return Snimek(Db()); }
    QString Historie(int nPole) const {
        QString strText;
        Aplikace()->m_HistoriePoli.Nacti(strText, nPole);
        return strText;
    }

    CPracovniSlozka slozka;
    CZaznamZprav zpravy;
    CViewZadavani view{*Aplikace(), StrankyZadavani()};
};
