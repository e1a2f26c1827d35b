/*
 * Prints a loan protocol and a return protocol over the same generated books into PDF files, once
 * for each of two print modes, and can open a preview afterwards. The environment variable POCET
 * sets how many books are made. The application's database pointer must be set before any protocol
 * is given its number.
 */
#include "app/Tesmar2App.h"
#include "common/Hodiny.h"
#include "reports/TiskProtokoluVraceni.h"
#include "reports/TiskProtokoluVypujcky.h"
#include "reports/Tiskarna.h"
#include "reports/TiskovaCesta.h"
#include "support/Fixtura.h"
#include "support/ModalniDialog.h"
#include "support/PracovniSlozka.h"
#include "support/TestMain.h"
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSqlQuery>
#include <QTest>

class CScratch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tisk() {
        CPracovniSlozka slozka;
        // The application only borrows this database; slozka is a local object and ends with the
        // function.
        Aplikace()->m_pDB = &slozka.Db();
        CDatabaze& db = slozka.Db();
        const qint32 k = PridejKlienta(db, "K0042", "Jiří", "Šťastný");
        const qint32 k2 = PridejKlienta(db, "K0043", "Eva", "Malá");
        QList<qint32> knihy;
        QSqlQuery q(db.Spojeni());
        // Gives 0 when POCET is unset or not a number; no book is then added.
        int n = qEnvironmentVariableIntValue("POCET");
        for (int i = 0; i < n; ++i) {
            const qint32 id = PridejKnihu(
                db,
                {.strKod = QString("B%1").arg(1000 + i),
                 .strNazev = QString("Příliš žluťoučký kůň úpěl ďábelské ódy, díl %1").arg(i + 1),
                 .strAutor = "Čapek, Karel"});
            knihy.append(id);
            // With POCET=4, books 0 and 2 go to k2 and 1 and 3 to k, while 0 and 3 have no limit.
            q.exec(QString("INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, "
                           "ID_LIDE_VRACENI, DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, "
                           "OMEZOVAT) VALUES (5, %1, %2, 20240305, 20240301, 20240201, %3)")
                       .arg(id)
                       .arg(i % 2 ? k : k2)
                       .arg(i % 3 ? 1 : 0));
        }
        const qint32 v = Pujc(db, k, knihy, 20240310, 20240410);
        for (int r = 1; r <= 2; ++r) {
            Aplikace()->m_nRezimTisku = r;
            Aplikace()->TiskProtokoluVypujcky().NastavCislo(v);
            Aplikace()->TiskProtokoluVraceni().NastavCislo(5);
            QPrinter& p = Tiskarna();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(QString("/tmp/x/p%1.pdf").arg(r));
            QVERIFY(CTiskovaCesta(nullptr).TiskniNa(p));
        }
        // Only the presence of NAHLED counts, so NAHLED=0 opens the preview too.
        if (qEnvironmentVariableIsSet("NAHLED")) {
            Aplikace()->m_nRezimTisku = 1;
            Aplikace()->TiskProtokoluVypujcky().NastavCislo(v);
            CTiskovaCesta(nullptr).Nahled();
        }
        Aplikace()->m_pDB = nullptr;
    }
};
TESMAR_TEST(CScratch)
#include "tst_ZZScratch.moc"
