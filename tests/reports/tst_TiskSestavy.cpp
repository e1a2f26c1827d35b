#include "PracovniDatabaze.h"
#include "ZaznamovePlatno.h"
#include "app/Tesmar2App.h"
#include "reports/ModelSestavy.h"
#include "reports/PismaTisku.h"
#include "reports/SestavaView.h"
#include "reports/TiskSestavy.h"
#include "reports/TiskovaCesta.h"
#include "support/Fixtura.h"
#include "support/Proces.h"
#include "support/TestMain.h"

#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <memory>

namespace {

constexpr int nKnih = 200;
// The recording canvas: body lines 23 high, body characters 9 wide.
constexpr int L = 23;
constexpr int a = 9;

// The first n books, listed by ascending codes.
const QString strVyber =
    QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.ID_KNIHY_KNIHY <= ? ORDER BY KNIHY.KOD DESC");

// The codes printed on a page: the texts of the first column's rectangles in the rows.
QStringList KodyStranky(const SStranka& stranka) {
    QStringList kody;
    for (const SKresba& kresba : Druhu(stranka, SKresba::Text)) {
        if (kresba.obdelnik.nLevy == 0 && kresba.obdelnik.nHorni >= 4 * L &&
            kresba.strText.startsWith(QLatin1Char('P'))) {
            kody.append(kresba.strText);
        }
    }
    return kody;
}

} // namespace

class CTestTiskSestavy : public QObject {
    Q_OBJECT

    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    CModelSestavy m_model;
    QString m_strSouhrn = QStringLiteral("Nalezeno 3 knih v celkové hodnotě 3.00 Kč");
    CTiskSestavy m_tisk{m_model, [] { return QStringLiteral("Knihy vyřazené"); },
                        [this] { return m_strSouhrn; }};

    void Napln(int nRadku) { m_model.Napln(m_pDatabaze->Db(), strVyber, {nRadku}); }

    QList<SStranka> Vytiskni(int nSirka, int nVyska,
                             const QList<int>& sirky = CModelSestavy::SirkyPriVytvoreni()) {
        m_tisk.Reset();
        m_tisk.NastavSirkySeznamu(sirky);
        CZaznamovePlatno platno(nSirka, nVyska);
        return VytiskniStranky(m_tisk, platno);
    }

private Q_SLOTS:
    void initTestCase() {
        m_pDatabaze =
            std::make_unique<CPracovniDatabaze>(QDateTime(QDate(2005, 3, 5), QTime(10, 0)));
        CDatabaze& db = m_pDatabaze->Db();
        const qint32 nKategorie = PridejKategorii(db, QStringLiteral("Učebnice"));
        for (int i = 1; i <= nKnih; ++i) {
            PridejKnihu(db, {.strKod = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')),
                             .strNazev = i == 2 ? QStringLiteral("Žluťoučký kůň úpěl ďábelské "
                                                                 "ódy, a to velmi dlouho a hlasitě")
                                                : QStringLiteral("Titul %1").arg(nKnih + 1 - i),
                             .strAutor = QStringLiteral("Autor %1").arg(i % 7),
                             .nKategorie = nKategorie,
                             .fCena = 10.0f + static_cast<float>(i % 13) * 2.5f});
        }
    }
    void cleanupTestCase() { m_pDatabaze.reset(); }

    // Page p starts at row rows-per-page * (p - 1); the summary needs four lines under the
    // last row, or it takes a page of its own.
    void pocetStran_data() {
        QTest::addColumn<int>("nVyska");
        QTest::addColumn<int>("nRadku");
        QTest::addColumn<int>("nStran");
        QTest::addColumn<int>("nNaStranu");
        // 391 = 4 L of header + 10 rows + 3 L of footer reserve: ten rows fill a page.
        QTest::newRow("prázdná") << 391 << 0 << 1 << 0;
        QTest::newRow("souhrn se vejde") << 391 << 8 << 1 << 8;
        QTest::newRow("souhrn se nevejde") << 391 << 9 << 2 << 9;
        QTest::newRow("řádky vyplní stranu") << 391 << 10 << 2 << 10;
        QTest::newRow("dvě plné strany") << 391 << 20 << 3 << 10;
        QTest::newRow("tři strany") << 391 << 25 << 3 << 10;
        QTest::newRow("nízká strana") << 200 << 2 << 2 << 2;
    }
    void pocetStran() {
        QFETCH(int, nVyska);
        QFETCH(int, nRadku);
        QFETCH(int, nStran);
        QFETCH(int, nNaStranu);
        Napln(nRadku);
        const QList<SStranka> stranky = Vytiskni(1302, nVyska);
        QCOMPARE(stranky.size(), nStran);
        QCOMPARE(m_tisk.PocetStran(), 0); // the end of the run reset it

        QStringList vytistene;
        for (int p = 0; p < stranky.size(); ++p) {
            const QStringList kody = KodyStranky(stranky.at(p));
            if (p == 0) {
                QCOMPARE(kody.size(), nNaStranu);
            }
            vytistene += kody;
            // Every page has the heading and the column headings; only the last the summary.
            QCOMPARE(Najdi(stranky.at(p), QStringLiteral("Knihy vyřazené")).strText,
                     QStringLiteral("Knihy vyřazené"));
            QCOMPARE(Najdi(stranky.at(p), QStringLiteral("Kategorie")).strText,
                     QStringLiteral("Kategorie"));
            QCOMPARE(Najdi(stranky.at(p), m_strSouhrn).strText.isEmpty(), p != nStran - 1);
            QCOMPARE(Najdi(stranky.at(p),
                           QStringLiteral("            strana %1 / %2").arg(p + 1).arg(nStran))
                         .pismo,
                     pismoTitul);
        }
        // Every row once, in the list's order.
        QStringList ocekavane;
        for (int i = 0; i < nRadku; ++i) {
            ocekavane.append(m_model.Text(i, CModelSestavy::KOD));
        }
        QCOMPARE(vytistene, ocekavane);
    }

    void strana() {
        Napln(3);
        // Twice the list's width: every column prints twice as wide.
        const QList<SStranka> stranky = Vytiskni(1302, 1000);
        QCOMPARE(stranky.size(), 1);
        const SStranka& s = stranky.at(0);

        const SKresba paticka = Najdi(s, QStringLiteral("Zpracováno programem TESMAR 2.0 dne "
                                                        "05.03.2005             "));
        QCOMPARE(paticka.obdelnik, (SObdelnik{0, 1000 - 2 * L, 59 * 12, 1000}));
        QCOMPARE(paticka.nZarovnani, int(Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine));
        const SKresba strana = Najdi(s, QStringLiteral("            strana 1 / 1"));
        QCOMPARE(strana.obdelnik, (SObdelnik{1302 - 24 * 12, 1000 - 2 * L, 1302, 1000}));
        QCOMPARE(strana.nZarovnani, int(Qt::AlignRight | Qt::AlignBottom | Qt::TextSingleLine));

        // The footer's rule under its texts, then the header's over the rows.
        QList<SObdelnik> linky;
        for (int i = 5; i <= 9; ++i) {
            linky.append({0, 1000 - 2 * L + i, 1302, 1000 - 2 * L + i});
        }
        for (int i = 5; i <= 9; ++i) {
            linky.append({0, 4 * L - i, 1302, 4 * L - i});
        }
        QCOMPARE(Cary(s), linky);

        // Column headings from 1.8 "X" heights of the title font (28) down to the rule.
        QCOMPARE(Najdi(s, QStringLiteral("Název")).obdelnik, (SObdelnik{134, 50, 622, 4 * L}));
        QCOMPARE(Najdi(s, QStringLiteral("Cena")).nZarovnani,
                 int(Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine));

        // The first row; texts end one average character before the next column.
        QCOMPARE(Najdi(s, QStringLiteral("P001")).obdelnik, (SObdelnik{0, 4 * L, 134 - a, 5 * L}));
        const SKresba nazev = Najdi(s, m_model.Text(0, CModelSestavy::NAZEV));
        QCOMPARE(nazev.obdelnik, (SObdelnik{134, 4 * L, 622 - a, 5 * L}));
        QCOMPARE(nazev.pismo, pismoTelo);
        const SKresba cena = Najdi(s, m_model.Text(0, CModelSestavy::CENA));
        QCOMPARE(cena.obdelnik, (SObdelnik{1182, 4 * L, 1302, 5 * L}));
        QCOMPARE(cena.nZarovnani, int(Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine));

        // The summary a heading-font "X" (23) under the last row, centred.
        const SKresba souhrn = Najdi(s, m_strSouhrn);
        QCOMPARE(souhrn.obdelnik.nHorni, 7 * L + 23);
        QCOMPARE(souhrn.pismo, pismoNadpis);
    }

    void sirky_data() {
        QTest::addColumn<QList<int>>("seznam");
        QTest::addColumn<QList<int>>("tisk");
        QTest::newRow("jako seznam")
            << QList<int>{67, 244, 140, 140, 60} << QList<int>{134, 488, 280, 280, 120};
        // A narrower title on screen is a narrower title on paper.
        QTest::newRow("užší název")
            << QList<int>{67, 122, 140, 140, 60} << QList<int>{164, 300, 344, 344, 147};
        QTest::newRow("nulové") << QList<int>{0, 0, 0, 0, 0} << QList<int>{134, 488, 280, 280, 120};
    }
    void sirky() {
        QFETCH(QList<int>, seznam);
        QFETCH(QList<int>, tisk);
        Napln(1);
        m_tisk.Reset();
        m_tisk.NastavSirkySeznamu(seznam);
        CZaznamovePlatno platno(1302, 1000);
        QVERIFY(m_tisk.ZacniTisk(platno));
        QCOMPARE(m_tisk.Sirky(), tisk);
        m_tisk.UkonciTisk();
    }

    // The end of a run forgets the widths; the preparation the route keeps brings them back
    // for the next print of the same report.
    void opakovanyTisk() {
        Napln(3);
        Vytiskni(1302, 1000, {67, 122, 140, 140, 60});
        m_tisk.Reset();
        m_tisk.NastavSirkySeznamu({67, 122, 140, 140, 60});
        const std::function<void()> fnPriprava = m_tisk.Priprava();
        CZaznamovePlatno platno(1302, 1000);
        VytiskniStranky(m_tisk, platno);
        fnPriprava();
        QVERIFY(m_tisk.ZacniTisk(platno));
        QCOMPARE(m_tisk.Sirky(), (QList<int>{164, 300, 344, 344, 147}));
        m_tisk.UkonciTisk();
    }

    void razeny() {
        Napln(5);
        m_model.sort(CModelSestavy::NAZEV);
        const QList<SStranka> stranky = Vytiskni(1302, 1000);
        QStringList kody;
        for (int i = 0; i < 5; ++i) {
            kody.append(m_model.Text(i, CModelSestavy::KOD));
        }
        QCOMPARE(kody, (QStringList{"P005", "P004", "P003", "P001", "P002"}));
        QCOMPARE(KodyStranky(stranky.at(0)), kody);
    }

    // The report view's print route on a PDF printer: the pages the count promises.
    void pdf() {
        CSestavaView pohled(*Aplikace());
        pohled.resize(1000, 600);
        pohled.show();
        PozadavekPohledu pozadavek{1, strVyber, QStringLiteral("Knihy právě přítomné v knihovně"),
                                   7, QVariantList{nKnih}};
        pohled.PrevezmiPozadavek(pozadavek);
        QCOMPARE(pohled.Model().rowCount(), nKnih);

        const QString strSoubor = m_pDatabaze->Cesta() + QStringLiteral("/sestava.pdf");
        QPrinter tiskarna(QPrinter::HighResolution);
        tiskarna.setOutputFormat(QPrinter::PdfFormat);
        tiskarna.setOutputFileName(strSoubor);
        tiskarna.setResolution(600);
        pohled.Tisk().Reset();
        pohled.Tisk().NastavSirkySeznamu(pohled.SirkySloupcu());
        QVERIFY(CTiskovaCesta::TiskniNa(pohled.Tisk(), tiskarna));

        const QRegularExpressionMatch shoda =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                .match(Spust(QStringLiteral("pdfinfo"), {strSoubor}));
        QVERIFY(shoda.hasMatch());
        const int nStran = shoda.captured(1).toInt();
        QVERIFY(nStran >= 3);
        const QString strText =
            Spust(QStringLiteral("pdftotext"), {strSoubor, QStringLiteral("-")});
        QVERIFY(strText.contains(QStringLiteral("strana %1 / %1").arg(nStran)));
        QVERIFY(strText.contains(QStringLiteral("P200")));
        QVERIFY(strText.contains(QStringLiteral("Nalezeno 200 knih")));
    }
};

TESMAR_TEST(CTestTiskSestavy)
#include "tst_TiskSestavy.moc"
