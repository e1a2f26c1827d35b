#include "controls/Seznam.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

namespace {

using EObsah = CSeznam::EObsah;

const QString strDlouhy = QStringLiteral("Tajemství starého mlýna na konci světa a ještě dál");
const QString strDelsi =
    QStringLiteral("Paměti rodu Novotných z Horní Lhoty, sepsané po letech a doplněné o dopisy");

// A list of a code, two texts and a date, as most lists of the program are.
class CPrilohaSeznamu {
public:
    CPrilohaSeznamu() {
        m_model.setHorizontalHeaderLabels({"Kód", "Název", "Autor", "Vrátit do"});
        m_seznam.setModel(&m_model);
        m_seznam.NastavSirkySloupcu({{60, EObsah::Kod}, 100, 100, {70, EObsah::Datum}});
    }

    void Pridej(const QString& strNazev, const QString& strAutor) {
        m_model.appendRow({new QStandardItem(QStringLiteral("KN0123")), new QStandardItem(strNazev),
                           new QStandardItem(strAutor),
                           new QStandardItem(QStringLiteral("17.12.2027"))});
    }
    // Shown with nVolno pixels beyond the minimums of the columns; the list always keeps the
    // room of its scroll bar.
    bool Ukaz(int nVolno) {
        m_seznam.show();
        if (!QTest::qWaitForWindowExposed(&m_seznam)) {
            return false;
        }
        return Rozsir(nVolno);
    }
    bool Rozsir(int nVolno) {
        m_seznam.resize(m_seznam.width() - m_seznam.viewport()->width() + Minima() + nVolno, 200);
        return QTest::qWaitFor([&] { return m_seznam.viewport()->width() == Minima() + nVolno; });
    }
    int Minima() const {
        int nSoucet = 0;
        for (int i = 0; i < 4; ++i) {
            nSoucet += m_seznam.MinimalniSirka(i);
        }
        return nSoucet;
    }
    // What the column needs to show its texts in view whole.
    int Potreba(int nSloupec) const {
        const QAbstractItemView* pMereni = &m_seznam;
        return pMereni->sizeHintForColumn(nSloupec);
    }
    int Sirka(int nSloupec) const { return m_seznam.columnWidth(nSloupec); }
    int Pridano(int nSloupec) const { return Sirka(nSloupec) - m_seznam.MinimalniSirka(nSloupec); }

    QStandardItemModel m_model;
    CSeznam m_seznam;
};

// A whole table's rows, as the list models of the program hold them: each row's texts are
// read only when asked for, and the model notes the furthest row asked for.
class CModelTabulky : public QAbstractTableModel {
public:
    explicit CModelTabulky(int nRadku)
        : m_nRadku(nRadku) {}
    int rowCount(const QModelIndex& = {}) const override { return m_nRadku; }
    int columnCount(const QModelIndex& = {}) const override { return 4; }
    QVariant data(const QModelIndex& index, int nRole) const override {
        if (nRole != Qt::DisplayRole) {
            return {};
        }
        m_nNejdale = std::max(m_nNejdale, index.row());
        switch (index.column()) {
        case 0:
            return QStringLiteral("KN%1").arg(index.row(), 4, 10, QLatin1Char('0'));
        case 1:
            return index.row() == m_nDlouhyNazev ? strDlouhy : QStringLiteral("Hrad");
        case 2:
            return QStringLiteral("Eva");
        default:
            return QStringLiteral("17.12.2027");
        }
    }
    QVariant headerData(int nSekce, Qt::Orientation orientace, int nRole) const override {
        if (orientace == Qt::Horizontal && nRole == Qt::DisplayRole) {
            return QStringList{"Kód", "Název", "Autor", "Vrátit do"}.value(nSekce);
        }
        return {};
    }

    int m_nRadku;
    int m_nDlouhyNazev = -1;
    mutable int m_nNejdale = -1;
};

int AktualniRadek(const CSeznam& seznam) {
    return seznam.currentIndex().row();
}

} // namespace

Q_DECLARE_METATYPE(QAbstractItemView::SelectionMode)

class CTestSeznam : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void homeAEnd_data() {
        QTest::addColumn<QAbstractItemView::SelectionMode>("eVyber");
        QTest::addColumn<Qt::KeyboardModifiers>("modifikatory");
        QTest::addColumn<int>("nVybranychKEnd");
        QTest::newRow("jeden řádek")
            << QAbstractItemView::SingleSelection << Qt::KeyboardModifiers() << 1;
        QTest::newRow("jeden řádek se Shiftem")
            << QAbstractItemView::SingleSelection << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1;
        QTest::newRow("více řádků")
            << QAbstractItemView::ExtendedSelection << Qt::KeyboardModifiers() << 1;
        QTest::newRow("více řádků se Shiftem") << QAbstractItemView::ExtendedSelection
                                               << Qt::KeyboardModifiers(Qt::ShiftModifier) << 4;
        QTest::newRow("numerická klávesnice") << QAbstractItemView::ExtendedSelection
                                              << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
    }
    // Home and End go to the first and the last row, from any column; with Shift they extend
    // the choice from the current row where several rows may be chosen.
    void homeAEnd() {
        QFETCH(QAbstractItemView::SelectionMode, eVyber);
        QFETCH(Qt::KeyboardModifiers, modifikatory);
        QFETCH(int, nVybranychKEnd);
        CPrilohaSeznamu priloha;
        for (int i = 0; i < 6; ++i) {
            priloha.Pridej(QString::number(i), QStringLiteral("Autor"));
        }
        CSeznam& seznam = priloha.m_seznam;
        seznam.setSelectionMode(eVyber);
        QVERIFY(priloha.Ukaz(40));
        seznam.VyberRadek(2);
        seznam.setCurrentIndex(priloha.m_model.index(2, 1));

        QTest::keyClick(&seznam, Qt::Key_End, modifikatory);
        QCOMPARE(AktualniRadek(seznam), 5);
        QCOMPARE(seznam.currentIndex().column(), 1);
        QCOMPARE(seznam.VybraneRadky().size(), nVybranychKEnd);
        QVERIFY(seznam.selectionModel()->isRowSelected(5, {}));
        QTest::keyClick(&seznam, Qt::Key_Home, modifikatory);
        QCOMPARE(AktualniRadek(seznam), 0);
        QVERIFY(seznam.selectionModel()->isRowSelected(0, {}));
        QVERIFY(seznam.visualRect(priloha.m_model.index(0, 0)).isValid());
        // Ctrl keeps its own meaning.
        QTest::keyClick(&seznam, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(AktualniRadek(seznam), 5);
    }

    void homeAEndPrazdnehoSeznamu() {
        CPrilohaSeznamu priloha;
        QVERIFY(priloha.Ukaz(40));
        QTest::keyClick(&priloha.m_seznam, Qt::Key_End);
        QTest::keyClick(&priloha.m_seznam, Qt::Key_Home);
        QVERIFY(!priloha.m_seznam.currentIndex().isValid());
    }

    // Where the list takes Enter, it confirms the current row only while it is chosen, and
    // Enter never reaches the dialog; elsewhere Enter is the dialog's.
    void enter() {
        CPrilohaSeznamu priloha;
        for (int i = 0; i < 3; ++i) {
            priloha.Pridej(QString::number(i), QStringLiteral("Autor"));
        }
        CSeznam& seznam = priloha.m_seznam;
        QSignalSpy potvrzeni(&seznam, &CSeznam::RadekPotvrzen);
        seznam.VyberRadek(1);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&seznam, &enter);
        QVERIFY(!enter.isAccepted());
        QCOMPARE(potvrzeni.size(), 0);

        seznam.PotvrzujEnterem(true);
        QKeyEvent enterSeznamu(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
        QApplication::sendEvent(&seznam, &enterSeznamu);
        QVERIFY(enterSeznamu.isAccepted());
        QCOMPARE(potvrzeni.size(), 1);
        QCOMPARE(potvrzeni.front().front().toInt(), 1);
        seznam.clearSelection();
        QTest::keyClick(&seznam, Qt::Key_Return);
        QCOMPARE(potvrzeni.size(), 1);
    }

    void volneMisto_data() {
        QTest::addColumn<QString>("strNazev");
        QTest::addColumn<QString>("strAutor");
        QTest::addColumn<int>("nVolno");
        QTest::newRow("málo místa pro jeden uříznutý") << strDlouhy << QStringLiteral("Eva") << 20;
        QTest::newRow("málo místa pro dva uříznuté") << strDlouhy << strDelsi << 30;
        QTest::newRow("místo pro oba a zbytek") << strDlouhy << strDelsi << 900;
        QTest::newRow("nic uříznuto") << QStringLiteral("Hrad") << QStringLiteral("Eva") << 41;
    }
    // The room beyond the form's widths goes to the texts that are cut, in proportion to what
    // they miss and never beyond it while one is still cut; once every text shows, the rest is
    // shared by the text columns. Codes and dates keep their widths, and no strip stays empty.
    void volneMisto() {
        QFETCH(QString, strNazev);
        QFETCH(QString, strAutor);
        QFETCH(int, nVolno);
        CPrilohaSeznamu priloha;
        priloha.Pridej(strNazev, strAutor);
        QVERIFY(priloha.Ukaz(nVolno));
        const int nChybiNazev =
            std::max(0, priloha.Potreba(1) - priloha.m_seznam.MinimalniSirka(1));
        const int nChybiAutor =
            std::max(0, priloha.Potreba(2) - priloha.m_seznam.MinimalniSirka(2));

        QTRY_COMPARE(priloha.Pridano(1) + priloha.Pridano(2), nVolno);
        QCOMPARE(priloha.Pridano(0), 0);
        QCOMPARE(priloha.Pridano(3), 0);
        if (nChybiNazev + nChybiAutor >= nVolno) {
            QVERIFY(priloha.Pridano(1) <= nChybiNazev);
            QVERIFY(priloha.Pridano(2) <= nChybiAutor);
            if (nChybiNazev > 0 && nChybiAutor > 0) {
                // In proportion, give or take the pixel of the division.
                QVERIFY(qAbs(priloha.Pridano(1) * nChybiAutor - priloha.Pridano(2) * nChybiNazev) <=
                        nChybiNazev + nChybiAutor);
            }
        } else {
            QVERIFY(priloha.Pridano(1) >= nChybiNazev);
            QVERIFY(priloha.Pridano(2) >= nChybiAutor);
            QVERIFY(qAbs((priloha.Pridano(1) - nChybiNazev) - (priloha.Pridano(2) - nChybiAutor)) <=
                    1);
        }
    }

    // The room is shared again once rows come into a list on screen, and once a list filled
    // while hidden is shown; a border the user drags stays where it was put.
    void volneMistoPoNaplneni() {
        CPrilohaSeznamu priloha;
        priloha.Pridej(QStringLiteral("Hrad"), QStringLiteral("Eva"));
        QVERIFY(priloha.Ukaz(20));
        QTRY_COMPARE(priloha.Pridano(1), 10);
        QCOMPARE(priloha.Pridano(2), 10);

        priloha.m_model.setRowCount(0);
        priloha.Pridej(strDlouhy, QStringLiteral("Eva"));
        QTRY_COMPARE(priloha.Pridano(1), 20);
        QCOMPARE(priloha.Pridano(2), 0);

        priloha.m_seznam.hide();
        priloha.m_model.setRowCount(0);
        priloha.Pridej(QStringLiteral("Hrad"), strDlouhy);
        priloha.m_seznam.show();
        QTRY_COMPARE(priloha.Pridano(2), 20);
        QCOMPARE(priloha.Pridano(1), 0);

        priloha.m_seznam.horizontalHeader()->resizeSection(3, 150);
        QVERIFY(priloha.Rozsir(60));
        QTest::qWait(20);
        QCOMPARE(priloha.Sirka(3), 150);
    }

    // The texts are measured on the rows in view, whatever the table holds: no row below the
    // screen is read to share the room, and a long text there takes none until it comes into
    // view as the list grows.
    void mereniRadkuVZobrazeni() {
        CModelTabulky model(100000);
        CSeznam seznam;
        seznam.setModel(&model);
        seznam.NastavSirkySloupcu({{60, EObsah::Kod}, 100, 100, {70, EObsah::Datum}});
        const int nVyskaRadku = seznam.verticalHeader()->defaultSectionSize();
        seznam.resize(seznam.minimumWidth() + 40, 10 * nVyskaRadku);
        seznam.show();
        QVERIFY(QTest::qWaitForWindowExposed(&seznam));
        const int nVZobrazeni = seznam.viewport()->height() / nVyskaRadku + 1;
        model.m_nDlouhyNazev = nVZobrazeni + 2;
        model.m_nNejdale = -1;
        Q_EMIT model.layoutChanged();
        // The sharing is queued after the change.
        QCoreApplication::processEvents();
        QVERIFY(seznam.columnWidth(1) > seznam.MinimalniSirka(1));
        QCOMPARE(seznam.columnWidth(1) - seznam.MinimalniSirka(1),
                 seznam.columnWidth(2) - seznam.MinimalniSirka(2));
        QVERIFY2(model.m_nNejdale <= nVZobrazeni, qPrintable(QString::number(model.m_nNejdale)));

        seznam.resize(seznam.width(), seznam.height() + 4 * nVyskaRadku);
        QTRY_COMPARE(seznam.columnWidth(2), seznam.MinimalniSirka(2));
        QVERIFY(seznam.columnWidth(1) > seznam.MinimalniSirka(1) + 20);
        QVERIFY(model.m_nNejdale < nVZobrazeni + 6);
    }

    // A column is never narrower than its heading or, but for texts, a typical value of its
    // kind, whatever the form's width; the list asks for room for all of them.
    void minimaSloupcu() {
        QStandardItemModel model;
        model.setHorizontalHeaderLabels({"Kód", "Datum vrácení knihy", "Počet", "Název"});
        CSeznam seznam;
        seznam.setModel(&model);
        seznam.NastavSirkySloupcu(
            {{5, EObsah::Kod}, {5, EObsah::Datum}, {5, EObsah::Cislo}, {5, EObsah::Text}});
        model.appendRow({new QStandardItem("KN0123"), new QStandardItem(" 17. 1.2027"),
                         new QStandardItem("888"), new QStandardItem("x")});
        const QAbstractItemView* pMereni = &seznam;
        int nSoucet = 0;
        for (int i = 0; i < 4; ++i) {
            QVERIFY(seznam.MinimalniSirka(i) >= seznam.horizontalHeader()->sectionSizeHint(i));
            if (i < 3) {
                QVERIFY2(seznam.MinimalniSirka(i) >= pMereni->sizeHintForColumn(i),
                         qPrintable(QString::number(i)));
            }
            nSoucet += seznam.MinimalniSirka(i);
        }
        QVERIFY(seznam.minimumWidth() > nSoucet);
    }

    void pojmenovaniPodlePopisku() {
        QWidget okno;
        auto* pRozvrzeni = new QVBoxLayout(&okno);
        auto* pPopisek = new QLabel(QStringLiteral("Kni&hy připravené && vybrané"));
        auto* pSeznam = new CSeznam;
        auto* pPojmenovany = new CSeznam;
        pPojmenovany->setAccessibleName(QStringLiteral("Klíčová slova"));
        auto* pPopisekPojmenovaneho = new QLabel(QStringLiteral("&Slova"));
        for (QWidget* pPrvek :
             {static_cast<QWidget*>(pPopisek), static_cast<QWidget*>(pSeznam),
              static_cast<QWidget*>(pPopisekPojmenovaneho), static_cast<QWidget*>(pPojmenovany)}) {
            pRozvrzeni->addWidget(pPrvek);
        }
        pPopisek->setBuddy(pSeznam);
        pPopisekPojmenovaneho->setBuddy(pPojmenovany);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCOMPARE(QAccessible::queryAccessibleInterface(pSeznam)->text(QAccessible::Name),
                 QStringLiteral("Knihy připravené & vybrané"));
        QCOMPARE(QAccessible::queryAccessibleInterface(pPojmenovany)->text(QAccessible::Name),
                 QStringLiteral("Klíčová slova"));
    }
};

TESMAR_TEST(CTestSeznam)
#include "tst_Seznam.moc"
