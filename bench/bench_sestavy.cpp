// Times the reports on a large library, each beside the engine doing the same work in the same
// run: showing every report against the engine's own join bringing the same rows in the same
// order, sorting against ORDER BY ... COLLATE CESKY, the print's page count, the print preview
// until its first page shows against the page count and that page drawn, and the HTML page
// against writing the same bytes with a plain loop; and the memory of the largest report and of
// its preview.
// Each figure is the median of several runs, ours and the engine's taken in turns. Run
// build/bench/bench/bench_sestavy [N] (preset bench).

#include "Mereni.h"

#include "UkazkovaKnihovna.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "controls/Seznam.h"
#include "data/Databaze.h"
#include "data/Schema.h"
#include "data/sqlite/PrikazSqlite.h"
#include "reports/ExportSestavy.h"
#include "reports/ModelSestavy.h"
#include "reports/PlatnoTiskarny.h"
#include "reports/PlochaNahledu.h"
#include "reports/PozadavekSestavy.h"
#include "reports/SestavaView.h"
#include "reports/TiskSestavy.h"
#include "sluzby/Prikazy.h"
#include "sluzby/SluzbaTisku.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

constexpr int nBehu = 7;

// Where the engine's texts go, so that reading them is not optimised away.
volatile qsizetype g_nZnaku = 0;

QTextStream& Vystup() {
    static QTextStream s_vystup(stdout);
    return s_vystup;
}

// One timed run; fnPriprava runs before it, outside the time.
double Cas(const std::function<void()>& fnPrace, const std::function<void()>& fnPriprava = {}) {
    if (fnPriprava) {
        fnPriprava();
    }
    QElapsedTimer cas;
    cas.start();
    fnPrace();
    return static_cast<double>(cas.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> casy) {
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

// Our work and the engine's in turns, so that the load of a shared machine falls on both
// alike; the median of each.
std::pair<double, double> Dvojice(const std::function<void()>& fnMy,
                                  const std::function<void()>& fnStroj,
                                  const std::function<void()>& fnPriprava = {}) {
    std::vector<double> my;
    std::vector<double> stroj;
    for (int i = 0; i < nBehu; ++i) {
        my.push_back(Cas(fnMy, fnPriprava));
        stroj.push_back(Cas(fnStroj));
    }
    return {Median(my), Median(stroj)};
}

void Porovnej(const QString& strCo, double dMy, double dStroj, const QString& strPoznamka = {}) {
    Vystup() << QStringLiteral("%1 ms  %2 ms  %3x  ")
                    .arg(dMy, 9, 'f', 1)
                    .arg(dStroj, 9, 'f', 1)
                    .arg(dMy / dStroj, 5, 'f', 2)
             << strCo;
    if (!strPoznamka.isEmpty()) {
        Vystup() << "  (" << strPoznamka << ")";
    }
    Vystup() << "\n";
    Vystup().flush();
}

long RezidentniKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& radek : status.readAll().split('\n')) {
        if (radek.startsWith("VmRSS:")) {
            return radek.mid(6).trimmed().split(' ').constFirst().toLong();
        }
    }
    return -1;
}

// Calls fnVykresleno once, after the first paint of a preview's pages that comes while m_bCeka.
class CFiltrVykresleni : public QObject {
public:
    explicit CFiltrVykresleni(std::function<void(CPlochaNahledu&)> fnVykresleno)
        : m_fnVykresleno(std::move(fnVykresleno)) {}

    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override {
        if (m_bCeka && pUdalost->type() == QEvent::Paint) {
            auto* pPlocha = qobject_cast<CPlochaNahledu*>(pObjekt->parent());
            if (pPlocha != nullptr && pObjekt == pPlocha->viewport()) {
                m_bCeka = false;
                QTimer::singleShot(0, pPlocha, [this, pPlocha] { m_fnVykresleno(*pPlocha); });
            }
        }
        return false;
    }

    bool m_bCeka = false;

private:
    std::function<void(CPlochaNahledu&)> m_fnVykresleno;
};

// The engine's join: the same rows in the same order with the category name, every text read.
const QString strSloupceJoinu = QStringLiteral(
    "SELECT KNIHY.KOD, KNIHY.NAZEV, KNIHY.AUTOR, KATEGORIE.NAZEV, KNIHY.CENA, "
    "KNIHY.ID_KNIHY_KNIHY FROM KNIHY JOIN KATEGORIE ON KATEGORIE.ID_KATEGORIE_KATEGORIE = "
    "KNIHY.ID_KATEGORIE_KNIHY WHERE");

QString Join(const QString& strSQL) {
    QString strJoin = strSQL;
    strJoin.replace(QStringLiteral("SELECT * FROM KNIHY WHERE"), strSloupceJoinu);
    return strJoin;
}

// Rows, and the sum of the prices, read as the report reads them.
std::pair<int, double> Stroj(CDatabaze& db, const QString& strSQL, const QVariantList& hodnoty) {
    CPrikazSqlite prikaz(HandleSqlite(db), strSQL);
    prikaz.Svaz(hodnoty);
    int nRadku = 0;
    double dCelkem = 0.0;
    while (prikaz.Krok()) {
        for (int i = 0; i < 4; ++i) {
            g_nZnaku = g_nZnaku + prikaz.Text(i).size();
        }
        dCelkem += static_cast<double>(static_cast<float>(prikaz.Realne(4)));
        g_nZnaku = g_nZnaku + (prikaz.Cislo(5) & 1);
        ++nRadku;
    }
    return {nRadku, dCelkem};
}

// The page's bytes the plain way: the same lines, converted by the code page, one write.
void ProstyZapis(const QString& strCesta, const CModelSestavy& model, const QString& strNadpis,
                 const QString& strSouhrn) {
    QFile soubor(strCesta);
    if (!soubor.open(QIODevice::WriteOnly)) {
        return;
    }
    const QTextCodec* pKodek = QTextCodec::codecForName("Windows-1250");
    QString strText =
        QStringLiteral(
            "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1250\">\r\n"
            "<H2 ALIGN=\"CENTER\"><U>%1</U></H2>\r\n<BR>\r\n")
            .arg(strNadpis);
    strText += QStringLiteral("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\r\n");
    for (int nRadek = -1; nRadek < model.rowCount(); ++nRadek) {
        const QStringList bunky =
            nRadek < 0 ? CModelSestavy::NadpisySloupcu() : model.Bunky(nRadek);
        strText += QStringLiteral("<TR>\r\n");
        for (const QString& strBunka : bunky) {
            strText +=
                QStringLiteral("<TD ALIGN=\"LEFT\">  ") + strBunka + QStringLiteral("  </TD>\r\n");
        }
        strText += QStringLiteral("</TR>\r\n");
        if (strText.size() > (1 << 15)) {
            soubor.write(pKodek->fromUnicode(strText));
            strText.clear();
        }
    }
    strText += QStringLiteral("</TABLE></CENTER>\r\n<BR>\r\n<CENTER>%1</CENTER>\r\n<BR>\r\n")
                   .arg(strSouhrn);
    soubor.write(pKodek->fromUnicode(strText));
}

// The preview of the report shown, by its command, until the first page has been painted in
// it; beside it the engine's own floor of that work: the page count and the drawing of the
// first page at the same size into an image. Then the memory before, with and after it.
void MerNahled(QApplication& aplikace, CSestavaView& pohled) {
    const long nPred = RezidentniKiB();
    std::vector<double> casy;
    std::vector<double> casyStroje;
    long nSNahledem = 0;
    int nStran = 0;
    QSize strana;
    QElapsedTimer cas;
    // The first paint of the pages' viewport is the first page on the screen; the time is
    // taken when that paint has ended.
    CFiltrVykresleni filtr([&](CPlochaNahledu& plocha) {
        casy.push_back(static_cast<double>(cas.nsecsElapsed()) / 1e6);
        nSNahledem = std::max(nSNahledem, RezidentniKiB());
        nStran = plocha.PocetStran();
        strana = plocha.viewport()->size();
        plocha.window()->close();
    });
    aplikace.installEventFilter(&filtr);
    for (int i = 0; i < nBehu; ++i) {
        filtr.m_bCeka = true;
        cas.start();
        pohled.ProvedPrikaz(ID_NAHLED_SESTAVA);
        aplikace.processEvents();
    }
    aplikace.removeEventFilter(&filtr);
    aplikace.processEvents();
    const long nPo = RezidentniKiB();

    QPrinter& tiskarna = Aplikace()->Tisk().Tiskarna();
    const QPageLayout rozvrzeni = tiskarna.pageLayout();
    const QRect papir = rozvrzeni.fullRectPixels(tiskarna.resolution());
    const QRect tisk = rozvrzeni.paintRectPixels(tiskarna.resolution());
    for (int i = 0; i < nBehu; ++i) {
        casyStroje.push_back(Cas([&] {
            CPlatnoTiskarny platno(&tiskarna);
            pohled.Tisk().Reset();
            pohled.Tisk().NastavSirkySeznamu(pohled.SirkySloupcu());
            pohled.Tisk().ZacniTisk(platno);
            const double dMeritko = static_cast<double>(strana.height()) / papir.height();
            QImage obraz(QSize(static_cast<int>(papir.width() * dMeritko), strana.height()),
                         QImage::Format_RGB32);
            obraz.setDotsPerMeterX(static_cast<int>(tiskarna.resolution() / 0.0254));
            obraz.setDotsPerMeterY(static_cast<int>(tiskarna.resolution() / 0.0254));
            obraz.fill(Qt::white);
            QPainter malir(&obraz);
            malir.scale(dMeritko, dMeritko);
            malir.translate(tisk.topLeft() - papir.topLeft());
            platno.KresliNa(&malir);
            pohled.Tisk().PripravStranku(1);
            pohled.Tisk().KresliStranku();
            platno.KresliNa(nullptr);
            pohled.Tisk().UkonciTisk();
        }));
    }
    Porovnej(QStringLiteral("náhled tisku do první strany na obrazovce, \"/ %1\" (cíl ≤ 300 ms)")
                 .arg(nStran),
             Median(casy), Median(casyStroje), QStringLiteral("stroj: počet stran a první strana"));
    Vystup() << QStringLiteral("paměť náhledu: před ním %1 MiB, s první stranou %2 MiB (+%3), po "
                               "zavření %4 MiB (%5%6)\n")
                    .arg(nPred / 1024.0, 0, 'f', 1)
                    .arg(nSNahledem / 1024.0, 0, 'f', 1)
                    .arg((nSNahledem - nPred) / 1024.0, 0, 'f', 1)
                    .arg(nPo / 1024.0, 0, 'f', 1)
                    .arg(nPo >= nPred ? QStringLiteral("+") : QString())
                    .arg((nPo - nPred) / 1024.0, 0, 'f', 1);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    CTesmar2App aplikace(argc, argv);
    const int nKnih = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200000;
    QTemporaryDir adresar;
    const QString strSoubor = QDir(adresar.path()).filePath(QString::fromLatin1(strSouborDatabaze));
    VytvorPrazdnouDatabazi(strSoubor);
    CDatabaze db;
    db.Open(strSoubor);
    NaplnUkazkovouKnihovnu(db, nKnih, QDate::currentDate());
    aplikace.m_pDB = &db;

    SParametrySestavy parametry;
    parametry.nIdKategorie =
        db.Hodnota(QStringLiteral("SELECT MIN(ID_KATEGORIE_KATEGORIE) FROM KATEGORIE")).toInt();
    parametry.nDatum = DatumNaCislo(QDate::currentDate());
    parametry.klient.nId =
        db.Hodnota(QStringLiteral("SELECT ID_LIDE_VYPUJCKY FROM VYPUJCKY GROUP BY 1 "
                                  "ORDER BY COUNT(*) DESC LIMIT 1"))
            .toInt();

    Vystup() << "knih: " << nKnih << ", medián z " << nBehu << " běhů\n"
             << "   sestava        stroj      poměr\n";

    const long nNecinny = RezidentniKiB();
    CSestavaView pohled(*Aplikace());
    pohled.resize(1000, 700);
    pohled.show();
    aplikace.processEvents();
    const long nPohled = RezidentniKiB();

    for (const int nDruh : {7, 5, 8, 6, 2, 4, 1, 3, 9}) {
        const PozadavekPohledu pozadavek = PozadavekSestavy(nDruh, parametry);
        std::pair<int, double> stroj;
        const auto [dMy, dStroj] = Dvojice(
            [&] {
                pohled.Vyprazdni();
                pohled.PrevezmiPozadavek(pozadavek);
            },
            [&] { stroj = Stroj(db, Join(pozadavek.strSQL), pozadavek.aHodnoty); });
        const bool bSouhlasi = pohled.Model().rowCount() == stroj.first &&
                               qAbs(pohled.Model().Celkem() - stroj.second) < 0.005;
        Porovnej(QStringLiteral("sestava druhu %1: %2 knih, %3")
                     .arg(nDruh)
                     .arg(stroj.first)
                     .arg(bSouhlasi ? QStringLiteral("počet a součet souhlasí")
                                    : QStringLiteral("NESOUHLASÍ")),
                 dMy, dStroj, pohled.Souhrn());
    }

    // The largest report, for the rest.
    const PozadavekPohledu vsechny = PozadavekSestavy(SESTAVA_VSECHNY);
    pohled.Vyprazdni();
    pohled.PrevezmiPozadavek(vsechny);
    aplikace.processEvents();
    const long nSestava = RezidentniKiB();
    Vystup() << QStringLiteral("paměť: nečinný %1 MiB, s prázdným pohledem %2 MiB, se sestavou "
                               "%3 knih %4 MiB, tedy +%5 MiB\n")
                    .arg(nNecinny / 1024.0, 0, 'f', 1)
                    .arg(nPohled / 1024.0, 0, 'f', 1)
                    .arg(pohled.Model().rowCount())
                    .arg(nSestava / 1024.0, 0, 'f', 1)
                    .arg((nSestava - nPohled) / 1024.0, 0, 'f', 1);

    // Paging through the list: jumps spread over it, each one painted; beside it the engine
    // finding the same pages by their first code through the index.
    constexpr int nSkoku = 200;
    const int nRadkuStranky = pohled.Seznam()->viewport()->height() /
                              std::max(1, pohled.Seznam()->verticalHeader()->defaultSectionSize());
    const auto radekSkoku = [&](int i) {
        return static_cast<int>(static_cast<qint64>(i) * (pohled.Model().rowCount() - 1) /
                                (nSkoku - 1));
    };
    const QString strStranka = Join(vsechny.strSQL)
                                   .replace(QStringLiteral("NOT KNIHY.VYRAZENO"),
                                            QStringLiteral("NOT KNIHY.VYRAZENO AND KNIHY.KOD >= ?"))
                                   .replace(QStringLiteral("ORDER BY KNIHY.KOD DESC"),
                                            QStringLiteral("ORDER BY KNIHY.KOD LIMIT ?"));
    const auto [dListovani, dStrojListovani] = Dvojice(
        [&] {
            for (int i = 0; i < nSkoku; ++i) {
                pohled.VyberRadek(radekSkoku(i));
                pohled.Seznam()->viewport()->repaint();
            }
        },
        [&] {
            for (int i = 0; i < nSkoku; ++i) {
                Stroj(db, strStranka,
                      {pohled.Model().Text(radekSkoku(i), CModelSestavy::KOD), nRadkuStranky});
            }
        });
    Porovnej(QStringLiteral("%1 skoků seznamem s překreslením, %2 řádků na stránce")
                 .arg(nSkoku)
                 .arg(nRadkuStranky),
             dListovani, dStrojListovani);

    const char* aSloupce[] = {"KNIHY.KOD", "KNIHY.NAZEV", "KNIHY.AUTOR", "KATEGORIE.NAZEV",
                              "KNIHY.CENA"};
    for (int nSloupec = 0; nSloupec < CModelSestavy::POCET_SLOUPCU; ++nSloupec) {
        QString strRazeni = Join(vsechny.strSQL);
        const QString strKolace =
            nSloupec == CModelSestavy::CENA ? QString() : QStringLiteral(" COLLATE CESKY");
        strRazeni.replace(
            QStringLiteral("ORDER BY KNIHY.KOD DESC"),
            QStringLiteral("ORDER BY %1%2").arg(QLatin1String(aSloupce[nSloupec]), strKolace));
        // A click on the heading of the list shown, from the fill's order each time.
        const auto [dRazeni, dStroj] =
            Dvojice([&] { pohled.Model().sort(nSloupec); }, [&] { Stroj(db, strRazeni, {}); },
                    [&] {
                        pohled.Vyprazdni();
                        pohled.PrevezmiPozadavek(vsechny);
                    });
        Porovnej(QStringLiteral("řazení podle %1").arg(QLatin1String(aSloupce[nSloupec])), dRazeni,
                 dStroj);
    }

    QPrinter tiskarna(QPrinter::HighResolution);
    tiskarna.setOutputFormat(QPrinter::PdfFormat);
    tiskarna.setOutputFileName(QDir(adresar.path()).filePath(QStringLiteral("sestava.pdf")));
    tiskarna.setResolution(600);
    int nStran = 0;
    std::vector<double> casyPoctu;
    for (int i = 0; i < nBehu; ++i) {
        casyPoctu.push_back(Cas([&] {
            CPlatnoTiskarny platno(&tiskarna);
            pohled.Tisk().Reset();
            pohled.Tisk().NastavSirkySeznamu(pohled.SirkySloupcu());
            pohled.Tisk().ZacniTisk(platno);
            nStran = pohled.Tisk().PocetStran();
            pohled.Tisk().UkonciTisk();
        }));
    }
    Vystup() << QStringLiteral("%1 ms  počet stran tisku před první stranou: %2 stran\n")
                    .arg(Median(casyPoctu), 9, 'f', 1)
                    .arg(nStran);

    MerNahled(aplikace, pohled);

    const QString strHtml = QDir(adresar.path()).filePath(QStringLiteral("sestava.html"));
    const QString strProste = QDir(adresar.path()).filePath(QStringLiteral("proste.html"));
    const auto [dHtml, dProste] = Dvojice(
        [&] { ZapisSestavuHtml(strHtml, pohled.Nadpis(), pohled.Model(), pohled.Souhrn()); },
        [&] { ProstyZapis(strProste, pohled.Model(), pohled.Nadpis(), pohled.Souhrn()); });
    Porovnej(QStringLiteral("HTML stránka největší sestavy (%1 bajtů, prostý zápis %2 bajtů)")
                 .arg(QFileInfo(strHtml).size())
                 .arg(QFileInfo(strProste).size()),
             dHtml, dProste);

    pohled.Vyprazdni();
    aplikace.m_pDB = nullptr;
    db.Close();
    return 0;
}
