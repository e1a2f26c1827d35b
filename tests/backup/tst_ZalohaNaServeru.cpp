/*
 * Makes a new PostgreSQL library the current database and runs the backup or restore command from
 * a bare command table, without a main frame. The message recorder and the dialog guard are in
 * place before the command, so afterwards they show its whole effect: one message and no dialog.
 */
#include "app/Tesmar2App.h"
#include "backup/PrikazyZalohy.h"
#include "data/Databaze.h"
#include "sluzby/Prikazy.h"
#include "sluzby/TabulkaPrikazu.h"
#include "support/ServerPostgres.h"
#include "support/StrazDialogu.h"
#include "support/TestMain.h"
#include "support/ZaznamZprav.h"

#include <QTest>

// A desk on a server library: backup and restore copy the working folder's file, which is not
// the library, so both are refused with their messages before any dialog opens.
class TestZalohaNaServeru : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void odmitnuti_data() {
        QTest::addColumn<int>("nPrikaz");
        QTest::addColumn<int>("nZprava");
        QTest::newRow("záloha") << int(ID_EXPORT_DAT) << 265;
        QTest::newRow("obnova") << int(ID_IMPORT_DAT) << 266;
    }

    void odmitnuti() {
        QFETCH(int, nPrikaz);
        QFETCH(int, nZprava);
        CServerPostgres& server = CServerPostgres::Sdileny();
        QVERIFY2(server.Bezi(), qPrintable(server.Chyba()));
        const QString strAdresa = server.NovaKnihovna();
        CDatabaze db;
        db.Open(strAdresa);
        Aplikace()->m_pDB = &db;
        CZaznamZprav zaznam;
        // A dialog that did open would be rejected here, so the test fails on the list below
        // instead of waiting for an operator.
        CStrazDialogu straz([](QDialog* pDialog) { pDialog->reject(); });
        CTabulkaPrikazu prikazy;
        bool bProvedeno = false;
        PridejPrikazyZalohy(prikazy, *Aplikace(), nullptr, {},
                            [&bProvedeno](int) { bProvedeno = true; });
        prikazy.Proved(nPrikaz);
        // Cleared before the checks, because a failed check leaves the function at once and db is
        // a local object.
        Aplikace()->m_pDB = nullptr;
        QVERIFY(!bProvedeno);
        QCOMPARE(zaznam.Cisla(), QList<int>{nZprava});
        QCOMPARE(straz.m_tridy, QStringList());
        // Closed first, as PostgreSQL refuses a plain DROP DATABASE while a session is connected
        // to it.
        db.Close();
        server.ZrusDatabazi(strAdresa);
    }
};

TESMAR_TEST(TestZalohaNaServeru)
#include "tst_ZalohaNaServeru.moc"
