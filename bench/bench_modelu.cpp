// The one list model on a large library beside today's models and beside the engine's floor:
// the identifiers of the same rows in the same order and the texts of one screen, on the same
// connection. Filling the lookup list and the report, sorting them, narrowing by the field
// "Hledat" (from the filled order and after a sort), moving books between two lists, and the
// memory the report holds. Each line is the median of the runs and its ratio to the engine.
//
// Run: build/bench/bench/bench_modelu [--knih N | --slozka DIR] [--behu R].

#include "Mereni.h"

#include "data/Databaze.h"
#include "data/VzorLike.h"
#include "desk/ModelDotazu.h"
#include "operace/DotazySestav.h"
#include "operace/SeznamSestavy.h"
#include "registers/SeznamRadku.h"
#include "reports/ModelSestavy.h"
#include "seznamy/ModelSeznamu.h"
#include "seznamy/ZdrojTabulky.h"
#include "seznamy/ZdrojVPameti.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <malloc.h>
#include <numeric>
#include <sqlite3.h>

namespace {

// A screen of a list.
constexpr int nRadkuObrazovky = 20;

// The same condition goes into the request of the new model, the SQL of CModelDotazu and the
// engine's floor, so all three work on one set of rows.
const QString strKPujceni = QStringLiteral("NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO");
// The order is falling because Podlaha turns the identifiers round after reading them; its first
// screen then starts with the lowest code.
const QString strPoradi = QStringLiteral("KNIHY.KOD DESC");
// The list is built at the first call and lives to the end of the program, so the reference stays
// valid. The position of a column here is the number later passed to sort and Zuz.
const QList<SSloupecSeznamu>& SloupceKnih() {
    static const QList<SSloupecSeznamu> s_sloupce = {
        {QStringLiteral("Kód"), QStringLiteral("KOD"), EDruhSloupce::Kod},
        {QStringLiteral("Název"), QStringLiteral("NAZEV")},
        {QStringLiteral("Autor"), QStringLiteral("AUTOR")}};
    return s_sloupce;
}
// Must stay in the order of SloupceKnih: the loop over the sorts calls sort(1) on the model and
// orders the floor by aVyrazy[1], which is NAZEV in both.
const char* const aVyrazy[] = {"KOD", "NAZEV", "AUTOR"};

// Where the texts read go, so that reading them is not optimised away.
volatile qsizetype g_nZnaku = 0;

// Reads the cells through fnText and adds up their lengths. A list of 5000 rows has the texts of
// 20 read, a list of 3 rows those of 3, an empty one none; the returned text still gives the full
// number of rows.
template <typename TFnText>
QString Obrazovka(int nRadku, int nSloupcu, TFnText fnText) {
    qsizetype nZnaku = 0;
    for (int nRadek = 0; nRadek < std::min(nRadku, nRadkuObrazovky); ++nRadek) {
        for (int nSloupec = 0; nSloupec < nSloupcu; ++nSloupec) {
            nZnaku += fnText(nRadek, nSloupec).size();
        }
    }
    // The volatile total is touched once after the loops rather than for each cell, so it adds
    // next to nothing to the measured time.
    g_nZnaku = g_nZnaku + nZnaku;
    return QStringLiteral("%1 řádků").arg(nRadku);
}

// Goes the way a view does, through index, data and QVariant. CModelSeznamu has no overload of its
// own and is read here, so the cost of that path is part of its times.
QString Obrazovka(const QAbstractItemModel& model) {
    return Obrazovka(model.rowCount(), model.columnCount(), [&](int nRadek, int nSloupec) {
        return model.index(nRadek, nSloupec).data().toString();
    });
}

// An exact match of the type wins over the conversion to QAbstractItemModel, so a CModelDotazu is
// read by its Text. Passed as a reference to the base class, it would take the path above and its
// times would change.
QString Obrazovka(const CModelDotazu& model) {
    return Obrazovka(model.rowCount(), model.columnCount(),
                     [&](int nRadek, int nSloupec) { return model.Text(nRadek, nSloupec); });
}

QString Obrazovka(const CModelSestavy& model) {
    return Obrazovka(model.rowCount(), model.columnCount(),
                     [&](int nRadek, int nSloupec) { return model.Text(nRadek, nSloupec); });
}

// Reads every column of every row as the program would (numbers, texts in UTF-16).
void CtiSloupce(sqlite3_stmt* pDotaz) {
    qsizetype nZnaku = 0;
    const int nSloupcu = sqlite3_column_count(pDotaz);
    while (sqlite3_step(pDotaz) == SQLITE_ROW) {
        for (int i = 0; i < nSloupcu; ++i) {
            // The type is asked before the value is read, because a conversion done by a column
            // function leaves the result of sqlite3_column_type undefined. NULL falls into the
            // other branch, where it reads as 0.
            if (sqlite3_column_type(pDotaz, i) == SQLITE_TEXT) {
                const auto* pText = static_cast<const QChar*>(sqlite3_column_text16(pDotaz, i));
                // The size is asked after sqlite3_column_text16, so it measures the text already
                // in UTF-16. It is in bytes: "král" has 8, halved to 4 characters.
                nZnaku += QString(pText, sqlite3_column_bytes16(pDotaz, i) / 2).size();
            } else {
                nZnaku += sqlite3_column_int64(pDotaz, i);
            }
        }
    }
    g_nZnaku = g_nZnaku + nZnaku;
}

// The engine's floor: the identifiers the query gives in its order (reversed, as the lists show
// them), then the texts of the first screen by their identifiers, each value bound.
QString Podlaha(sqlite3* pDb, const QString& strIdentifikatory, const QString& strTexty,
                const QVariantList& hodnoty = {}) {
    // Both statements pass through this one pointer, so the first has to be finalized before the
    // second is prepared.
    sqlite3_stmt* pDotaz = nullptr;
    const QByteArray sql = strIdentifikatory.toUtf8();
    sqlite3_prepare_v2(pDb, sql.constData(), -1, &pDotaz, nullptr);
    for (int i = 0; i < hodnoty.size(); ++i) {
        const QString strHodnota = hodnoty.at(i).toString();
        // SQLite numbers its parameters from 1, the list from 0. SQLITE_TRANSIENT makes the engine
        // copy the text at once; strHodnota ends with this turn of the loop, before the statement
        // is first stepped.
        sqlite3_bind_text16(pDotaz, i + 1, strHodnota.utf16(),
                            static_cast<int>(strHodnota.size() * 2), SQLITE_TRANSIENT);
    }
    std::vector<qint64> radky;
    // All identifiers are fetched, not just a screen of them: the ones that come last are the
    // first on the screen after the reversal.
    while (sqlite3_step(pDotaz) == SQLITE_ROW) {
        radky.push_back(sqlite3_column_int64(pDotaz, 0));
    }
    sqlite3_finalize(pDotaz);
    std::reverse(radky.begin(), radky.end());
    const int nObrazovka = static_cast<int>(std::min<std::size_t>(radky.size(), nRadkuObrazovky));
    // Three rows put "?,?,?" in place of %1. With no rows a single ? remains and is never bound,
    // so it is NULL and matches no rowid. The query has no ORDER BY, so the texts may come in
    // another order than the identifiers; for the floor only reading them counts.
    const QByteArray texty =
        strTexty.arg(QStringList(std::max(nObrazovka, 1), QStringLiteral("?")).join(',')).toUtf8();
    sqlite3_prepare_v2(pDb, texty.constData(), -1, &pDotaz, nullptr);
    for (int i = 0; i < nObrazovka; ++i) {
        sqlite3_bind_int64(pDotaz, i + 1, radky[static_cast<std::size_t>(i)]);
    }
    CtiSloupce(pDotaz);
    sqlite3_finalize(pDotaz);
    return QStringLiteral("%1 řádků").arg(radky.size());
}

QString PodlahaVyberu(sqlite3* pDb, const QString& strPodminka, const QString& strRazeni,
                      const QVariantList& hodnoty = {}) {
    // The two-argument arg fills both markers in one pass, so a marker inside the condition would
    // be left alone. The %1 of the second query is filled by Podlaha, once it knows how many rows
    // the screen has.
    return Podlaha(
        pDb,
        QStringLiteral("SELECT rowid FROM KNIHY WHERE %1 ORDER BY %2").arg(strPodminka, strRazeni),
        QStringLiteral("SELECT KOD, NAZEV, AUTOR FROM KNIHY WHERE rowid IN (%1)"), hodnoty);
}

// Times fnPrace on the state fnPriprava makes (outside the time).
template <typename TFnPriprava, typename TFnPrace>
std::pair<double, QString> Zmer(TFnPriprava fnPriprava, TFnPrace fnPrace) {
    fnPriprava();
    QElapsedTimer cas;
    cas.start();
    QString strVysledek = fnPrace();
    // A braced list is evaluated from left to right, so the time is read before the text is copied
    // into the pair. Nanoseconds divided by 1e6 are milliseconds: 2500000 gives 2.5.
    return {cas.nsecsElapsed() / 1e6, strVysledek};
}

// CModelDotazu is narrowed by expressions, the new model by column numbers; this list is the
// counterpart of {0, 1, 2}.
QStringList Vyrazy() {
    QStringList vyrazy;
    for (const char* szVyraz : aVyrazy) {
        vyrazy.append(QLatin1String(szVyraz));
    }
    return vyrazy;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    CKnihovnaMereni knihovna(argc, argv);
    CDatabaze& db = knihovna.Db();
    // The floor prepares its statements on this handle. The collation CESKY is not built into
    // SQLite, and a collation is known only on the connection where it was registered.
    sqlite3* pDb = knihovna.Handle();
    const int nBehu = knihovna.Behu();
    QTextStream vystup(stdout);
    // Flushed line by line, so a heading is out before the measurements under it begin.
    const auto Radek = [&vystup](const QString& strText) {
        vystup << strText << '\n';
        vystup.flush();
    };

    // One source serves the lookup list and the report; the part that moves books has its own
    // source in memory.
    auto pZdroj = std::make_shared<CZdrojTabulky>(db);
    const SPozadavekSeznamu kPujceni{QStringLiteral("KNIHY"), strKPujceni, strPoradi, {}, true};
    const QString strKPujceniSQL =
        QStringLiteral("SELECT * FROM KNIHY WHERE %1 ORDER BY %2").arg(strKPujceni, strPoradi);
    // Serves both as the measured work, when filling is timed, and as the preparation before a
    // sort or a narrowing. DnesniVyber does the same for CModelDotazu, so a change to columns or
    // rows belongs in both.
    const auto NovyVyber = [&](CModelSeznamu& model) {
        model.Nastav(pZdroj, SloupceKnih(), QStringLiteral("ID_KNIHY_KNIHY"));
        model.Napln(kPujceni);
    };
    const auto DnesniVyber = [&](CModelDotazu& model) {
        model.NastavSloupce(QStringLiteral("KNIHY"),
                            {{QStringLiteral("Kód"), QStringLiteral("KOD")},
                             {QStringLiteral("Název"), QStringLiteral("NAZEV")},
                             {QStringLiteral("Autor"), QStringLiteral("AUTOR")}},
                            QStringLiteral("ID_KNIHY_KNIHY"));
        model.Napln(&db, strKPujceniSQL, {}, true);
    };
    const auto PodlahaKPujceni = [&] { return PodlahaVyberu(pDb, strKPujceni, strPoradi); };

    Radek(QStringLiteral("-- výběr knih k půjčení"));
    PorovnejVlastniCas(
        QStringLiteral("naplněn, nový model"), nBehu,
        [&] {
            // The model is made before the clock starts and destroyed after Zmer has returned, so
            // neither is timed. Each run gets a new one and cannot profit from rows a previous run
            // left in it. The preparation is empty because the filling itself is measured.
            CModelSeznamu model;
            return Zmer([] {},
                        [&] {
                            NovyVyber(model);
                            return Obrazovka(model);
                        });
        },
        PodlahaKPujceni);
    PorovnejVlastniCas(
        QStringLiteral("naplněn, CModelDotazu"), nBehu,
        [&] {
            CModelDotazu model;
            return Zmer([] {},
                        [&] {
                            DnesniVyber(model);
                            return Obrazovka(model);
                        });
        },
        PodlahaKPujceni);

    for (int nSloupec = 0; nSloupec < 3; ++nSloupec) {
        const QString strVyraz = QLatin1String(aVyrazy[nSloupec]);
        // Returns only its text, while the lambdas of the models hand back a time they took
        // themselves. Read falling and reversed by Podlaha, the rows end up rising in the order of
        // CESKY.
        const auto PodlahaRazeni = [&] {
            return PodlahaVyberu(pDb, strKPujceni,
                                 strVyraz + QStringLiteral(" COLLATE CESKY DESC"));
        };
        PorovnejVlastniCas(
            QStringLiteral("seřazen podle %1, nový model").arg(strVyraz), nBehu,
            [&] {
                CModelSeznamu model;
                // The filling moves into the preparation here, so the time covers just the sort
                // and the texts of the first screen.
                return Zmer([&] { NovyVyber(model); },
                            [&] {
                                model.sort(nSloupec);
                                return Obrazovka(model);
                            });
            },
            PodlahaRazeni);
        PorovnejVlastniCas(
            QStringLiteral("seřazen podle %1, CModelDotazu").arg(strVyraz), nBehu,
            [&] {
                CModelDotazu model;
                return Zmer([&] { DnesniVyber(model); },
                            [&] {
                                model.sort(nSloupec);
                                return Obrazovka(model);
                            });
            },
            PodlahaRazeni);
    }

    // Each keystroke of "král", from the filled order and after a sort by title.
    for (const int nRazeni : {-1, 1}) {
        for (const QString& strText : {QStringLiteral("k"), QStringLiteral("kr"),
                                       QStringLiteral("krá"), QStringLiteral("král")}) {
            const QString strCo =
                QStringLiteral("Hledat \"%1\"%2")
                    .arg(strText,
                         nRazeni < 0 ? QString() : QStringLiteral(" po řazení podle názvu"));
            // Only the floor needs a LIKE pattern; both models are given the plain text and narrow
            // by it themselves.
            const QString strVzor = VzorLike(QLatin1Char('*') + strText + QLatin1Char('*'));
            const auto PodlahaZuzeni = [&] {
                // The arg belongs to the literal alone and replaces %1 in all three places; the
                // single bound value serves every ?1. The brackets matter: AND binds tighter than
                // OR, so without them a struck-out book with a matching title would be counted
                // too.
                return PodlahaVyberu(
                    pDb,
                    strKPujceni + QStringLiteral(" AND (KOD LIKE ?1 %1 OR NAZEV LIKE ?1 %1 OR "
                                                 "AUTOR LIKE ?1 %1)")
                                      .arg(QLatin1String(szEscapeLike)),
                    nRazeni < 0 ? strPoradi : QStringLiteral("NAZEV COLLATE CESKY DESC"),
                    {strVzor});
            };
            PorovnejVlastniCas(
                strCo + QStringLiteral(", nový model"), nBehu,
                [&] {
                    CModelSeznamu model;
                    // Every text starts from a freshly filled list, so "král" is looked up among
                    // all the rows and not among those "krá" would have left. The sort also stays
                    // outside the time.
                    return Zmer(
                        [&] {
                            NovyVyber(model);
                            if (nRazeni >= 0) {
                                model.sort(nRazeni);
                            }
                        },
                        [&] {
                            model.Zuz({0, 1, 2}, strText);
                            return Obrazovka(model);
                        });
                },
                PodlahaZuzeni);
            PorovnejVlastniCas(
                strCo + QStringLiteral(", CModelDotazu"), nBehu,
                [&] {
                    CModelDotazu model;
                    return Zmer(
                        [&] {
                            DnesniVyber(model);
                            if (nRazeni >= 0) {
                                model.sort(nRazeni);
                            }
                        },
                        [&] {
                            model.Zuz(Vyrazy(), strText);
                            return Obrazovka(model);
                        });
                },
                PodlahaZuzeni);
        }
    }

    Radek(QStringLiteral("-- sestava knih v knihovně a vypůjčených"));
    // One object carries both forms of the report: pozadavek for the new model and the floor,
    // strSQL with aHodnoty for CModelSestavy.
    const SDotazSestavy sestava = DotazSestavy(SESTAVA_VSECHNY);
    // The columns are the five texts of one report row, the category name at position 3 and the
    // price at 4. The %1 takes the question marks made by Podlaha.
    const QString strPodlahaSestavy = QStringLiteral(
        "SELECT KNIHY.KOD, KNIHY.NAZEV, KNIHY.AUTOR, KATEGORIE.NAZEV, KNIHY.CENA FROM KNIHY, "
        "KATEGORIE WHERE KATEGORIE.ID_KATEGORIE_KATEGORIE = KNIHY.ID_KATEGORIE_KNIHY AND "
        "KNIHY.rowid IN (%1)");
    // The total comes from the summary that NaplnSestavu returns, so the work of getting it is
    // part of the filling time. The calls below use the function for its effect on the model and
    // drop the value.
    const auto NovaSestava = [&](CModelSeznamu& model) {
        model.Nastav(pZdroj, SloupceSestavy(), DataSestavy());
        const SSouhrnSestavy souhrn = NaplnSestavu(model, *pZdroj, sestava.pozadavek);
        return souhrn.dCelkem;
    };
    const auto PodlahaSestavy = [&](const QString& strRazeni) {
        // strRazeni is captured by copy because the returned lambda runs after the parameter is
        // gone. The rest is held by reference to locals of main, which outlive every use.
        return [&, strRazeni] {
            return Podlaha(pDb,
                           QStringLiteral("SELECT rowid FROM KNIHY WHERE %1 ORDER BY %2")
                               .arg(sestava.pozadavek.strPodminka, strRazeni),
                           strPodlahaSestavy);
        };
    };
    PorovnejVlastniCas(
        QStringLiteral("naplněna, nový model"), nBehu,
        [&] {
            CModelSeznamu model;
            return Zmer([] {},
                        [&] {
                            NovaSestava(model);
                            return Obrazovka(model);
                        });
        },
        PodlahaSestavy(strPoradi));
    PorovnejVlastniCas(
        QStringLiteral("naplněna, CModelSestavy"), nBehu,
        [&] {
            CModelSestavy model;
            return Zmer([] {},
                        [&] {
                            model.Napln(db, sestava.strSQL, sestava.aHodnoty);
                            return Obrazovka(model);
                        });
        },
        PodlahaSestavy(strPoradi));
    // Each pair joins a column number with the order that gives the floor the same sort. The
    // category needs a subquery, as the floor selects identifiers from KNIHY alone; the price is
    // ordered without a collation. The lambdas below copy nSloupec by an init capture, since
    // before C++20 a structured binding cannot be captured directly.
    for (const auto& [nSloupec, szRazeni] :
         {std::pair{1, "KNIHY.NAZEV COLLATE CESKY DESC"},
          std::pair{3, "(SELECT NAZEV FROM KATEGORIE WHERE ID_KATEGORIE_KATEGORIE = "
                       "KNIHY.ID_KATEGORIE_KNIHY) COLLATE CESKY DESC"},
          std::pair{4, "KNIHY.CENA DESC"}}) {
        const QString strNadpis = SloupceSestavy().at(nSloupec).strNadpis;
        PorovnejVlastniCas(
            QStringLiteral("seřazena podle sloupce %1, nový model").arg(strNadpis), nBehu,
            [&, nSloupec = nSloupec] {
                CModelSeznamu model;
                return Zmer([&] { NovaSestava(model); },
                            [&] {
                                model.sort(nSloupec);
                                return Obrazovka(model);
                            });
            },
            PodlahaSestavy(QLatin1String(szRazeni)));
        PorovnejVlastniCas(
            QStringLiteral("seřazena podle sloupce %1, CModelSestavy").arg(strNadpis), nBehu,
            [&, nSloupec = nSloupec] {
                CModelSestavy model;
                return Zmer([&] { model.Napln(db, sestava.strSQL, sestava.aHodnoty); },
                            [&] {
                                model.sort(nSloupec);
                                return Obrazovka(model);
                            });
            },
            PodlahaSestavy(QLatin1String(szRazeni)));
    }

    // The books of the largest category, half of them moved across in one go, as the moving
    // dialog moves them; today's register list is the base line.
    Radek(QStringLiteral("-- přesun mezi kategoriemi (základ: CSeznamRadku)"));
    // The same books are kept twice, here for CSeznamRadku and in pPamet for the new model, so
    // both sides move equal rows.
    QList<CSeznamRadku::SRadek> knihyKategorie;
    auto pPamet = std::make_shared<CZdrojVPameti>();
    {
        const qint32 nKategorie =
            db.Hodnota(QStringLiteral("SELECT ID_KATEGORIE_KNIHY FROM KNIHY GROUP BY 1 ORDER BY "
                                      "COUNT(*) DESC LIMIT 1"))
                .toInt();
        // The command belongs to the enclosing block and is released at its end, so it is no
        // longer open when the moving is timed.
        const std::unique_ptr<CPrikazStroje> pPrikazDotaz =
            db.Priprav(QStringLiteral("SELECT ID_KNIHY_KNIHY, KOD, NAZEV FROM KNIHY WHERE "
                                      "ID_KATEGORIE_KNIHY = ? AND NOT VYRAZENO ORDER BY KOD"));
        CPrikazStroje& dotaz = *pPrikazDotaz;
        dotaz.Svaz({nKategorie});
        while (dotaz.Krok()) {
            const qint32 nId = static_cast<qint32>(dotaz.Cislo(0));
            knihyKategorie.append({{dotaz.Text(1), dotaz.Text(2)}, nId, nKategorie});
            pPamet->Nastav(nId, {{dotaz.Text(1), dotaz.Text(2)}, {}, nKategorie});
        }
    }
    // Ends up with every other row: 7 books give 3 numbers, 0, 1, 2, doubled to 0, 2, 4. The
    // highest is at most the number of books minus 2, so it stays in range; with one book or none
    // the list is empty.
    QList<int> pulka(knihyKategorie.size() / 2);
    std::iota(pulka.begin(), pulka.end(), 0);
    for (int& nRadek : pulka) {
        nRadek *= 2;
    }
    PorovnejVlastniCas(
        QStringLiteral("%1 knih přesunuto, nový model").arg(pulka.size()), nBehu,
        [&] {
            CModelSeznamu leva;
            CModelSeznamu prava;
            return Zmer(
                [&] {
                    // Both models stand over the same source in memory. Only the left one is
                    // filled, the right one receives its rows from Presun.
                    for (CModelSeznamu* pModel : {&leva, &prava}) {
                        pModel->Nastav(pPamet, {{QStringLiteral("Kód"), {}, EDruhSloupce::Kod},
                                                {QStringLiteral("Název"), {}}});
                    }
                    leva.Napln({});
                },
                [&] {
                    leva.Presun(pulka, prava);
                    return Obrazovka(prava);
                });
        },
        [&] {
            CSeznamRadku leva({QStringLiteral("Kód"), QStringLiteral("Název")});
            CSeznamRadku prava({QStringLiteral("Kód"), QStringLiteral("Název")});
            leva.Nastav(knihyKategorie);
            // Goes from the highest number down: taking out a row shifts those after it, so with
            // 0, 2, 4 row 4 must go first for 2 and 0 to remain right.
            for (auto it = pulka.crbegin(); it != pulka.crend(); ++it) {
                prava.VlozNahoru(leva.Odeber(*it));
            }
            return Obrazovka(prava);
        });

    // The report of every book held: what the process keeps while it is shown, from the state
    // a closed list leaves (the engine's cache and the heap's free pages given back).
    const auto Necinny = [pDb] {
        sqlite3_db_release_memory(pDb);
        malloc_trim(0);
        return PametMB();
    };
    // Holds the state before the model first and the difference later: 80 MB before and 95 MB with
    // the report shown leave 15.
    double fNovy = Necinny();
    {
        CModelSeznamu model;
        NovaSestava(model);
        Obrazovka(model);
        // Has to be read inside the block, while the model is still alive. The block then destroys
        // it, so Necinny below starts CModelSestavy from a state without it.
        fNovy = PametMB() - fNovy;
    }
    double fDnes = Necinny();
    {
        CModelSestavy model;
        model.Napln(db, sestava.strSQL, sestava.aHodnoty);
        Obrazovka(model);
        fDnes = PametMB() - fDnes;
    }
    Radek(QStringLiteral("paměť sestavy (MB navíc): nový model %1, CModelSestavy %2")
              .arg(fNovy, 0, 'f', 1)
              .arg(fDnes, 0, 'f', 1));
    return 0;
}
