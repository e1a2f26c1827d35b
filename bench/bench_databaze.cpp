// The record sets on a large library, each beside raw SQLite doing the same work on the same
// connection: the browsing page's whole-table set, a report's full ordered scan, a search
// with LIKE, a set opened for one book again and again, and the look-ups by code.

#include "Mereni.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/VzorLike.h"

#include <QCoreApplication>
#include <QTextStream>
#include <sqlite3.h>

namespace {

// Dotaz puts these columns into the engine's queries. A shorter list would lighten the engine's
// side and shift the ratios measured with it.
const char* const szVsechnySloupceKnih =
    "ID_KNIHY_KNIHY, ID_KATEGORIE_KNIHY, ID_LIDE_KNIHY, ID_VYPUJCKY_KNIHY, KOD, PRIRUSTEK, "
    "NAZEV, AUTOR, DATUM_PORIZENI, CENA, ROK_VYDANI, KLICOVA_SLOVA, VYDAVATEL, POCET_STRAN, "
    "ANOTACE, VYRAZENO, VYPUJCENO, DATUM_VYRAZENI, IS_VYDAVATEL, IS_ROKVYDANI, IS_POCETSTRAN, "
    "IS_ANOTACE, IS_KLICOVESLOVO";

QString Radku(int nRadku) {
    return QStringLiteral("%1 řádků").arg(nRadku);
}

// Every row of the set, its texts touched as a report would.
int Projdi(CSetKnihy& set) {
    // Counts from the row the set stands on, so the set must be freshly opened. The test of
    // m_NAZEV makes the count depend on the text; a null title counts twice, so the result equals
    // the number of rows only while no title is null.
    int nRadku = 0;
    for (; !set.IsEOF(); set.MoveNext()) {
        nRadku += set.m_NAZEV.isNull() ? 2 : 1;
    }
    return nRadku;
}

// The result owns its bytes. Callers pass constData() straight into a call, where the temporary
// lives until the call returns; a pointer kept longer would dangle.
QByteArray Dotaz(const char* szZbytek) {
    return QByteArray("SELECT ") + szVsechnySloupceKnih + " FROM KNIHY " + szZbytek;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication aplikace(argc, argv);
    try {
        // Declared ahead of the record sets, so it outlives them: they are destroyed before the
        // connection they read from.
        CKnihovnaMereni knihovna(argc, argv);
        CDatabaze& db = knihovna.Db();
        sqlite3* pDb = knihovna.Handle();
        const int nBehu = knihovna.Behu();
        // Counted in the file, not taken from the options, because a library given by folder
        // brings its own size. The look-ups below use it as a divisor, so it must not be zero.
        const int nKnih = db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM KNIHY")).toInt();

        // The printed texts differ in kind here: the program's side gives the code of the last
        // row, the engine's side says whether that row was found.
        Porovnej(
            QStringLiteral("celá tabulka KNIHY otevřená a na posledním řádku"), nBehu,
            [&] {
                CSetKnihy set(&db);
                set.Open();
                set.MoveLast();
                return set.m_KOD;
            },
            [&] {
                sqlite3_stmt* pPrikaz = nullptr;
                sqlite3_prepare_v2(pDb, "SELECT rowid FROM KNIHY ORDER BY rowid", -1, &pPrikaz,
                                   nullptr);
                qint64 nPosledni = 0;
                while (sqlite3_step(pPrikaz) == SQLITE_ROW) {
                    // Overwritten on each row, so after the loop it holds the highest rowid, the
                    // row MoveLast is compared with.
                    nPosledni = sqlite3_column_int64(pPrikaz, 0);
                }
                sqlite3_finalize(pPrikaz);
                return QString::fromUtf8(
                    CtiVse(pDb, QByteArray("SELECT KOD FROM KNIHY WHERE rowid = ") +
                                    QByteArray::number(nPosledni)) == 1
                        ? "1 řádek"
                        : "?");
            });
        Porovnej(
            QStringLiteral("celá tabulka KNIHY přečtená řádek po řádku"), nBehu,
            [&] {
                CSetKnihy set(&db);
                set.Open();
                return Radku(Projdi(set));
            },
            [&] { return Radku(CtiVse(pDb, Dotaz("").constData())); });
        // The condition and the order are written out once for each side. A change to one has to
        // be made in the other, or the two stop doing the same work.
        Porovnej(
            QStringLiteral("sestava: knihy v knihovně, ORDER BY KOD DESC"), nBehu,
            [&] {
                CSetKnihy set(&db);
                set.Open(QStringLiteral("SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO AND NOT "
                                        "KNIHY.VYPUJCENO ORDER BY KNIHY.KOD DESC"));
                return Radku(Projdi(set));
            },
            [&] {
                return Radku(
                    CtiVse(pDb, Dotaz("WHERE NOT KNIHY.VYRAZENO AND NOT KNIHY.VYPUJCENO ORDER BY "
                                      "KNIHY.KOD DESC")
                                    .constData()));
            });
        // The engine's query names no collation, so SQLite sorts by the one the columns declare.
        // KOD settles the order of equal titles.
        Porovnej(
            QStringLiteral("sestava řazená podle názvu (české řazení)"), nBehu,
            [&] {
                CSetKnihy set(&db);
                set.Open(QStringLiteral("SELECT * FROM KNIHY ORDER BY NAZEV, KOD"));
                return Radku(Projdi(set));
            },
            [&] { return Radku(CtiVse(pDb, Dotaz("ORDER BY NAZEV, KOD").constData())); });
        // The one arg call fills both places marked %1 with the same escape clause. The question
        // marks stay for the values bound when the set opens.
        const QString strLike =
            QStringLiteral("SELECT * FROM KNIHY WHERE 1 AND AUTOR LIKE ? %1 AND "
                           "KLICOVA_SLOVA LIKE ? %1 ORDER BY KNIHY.KOD DESC")
                .arg(QString::fromLatin1(szEscapeLike));
        Porovnej(
            QStringLiteral("hledání: autor LIKE *ová* a klíčové slovo"), nBehu,
            [&] {
                CSetKnihy set(&db);
                // The values fill the question marks in order, the author first and the key word
                // second. The engine's side has the same patterns written out as %ová% and
                // %~Praha~%.
                set.Open(strLike, {VzorLike(QStringLiteral("*ová*")),
                                   VzorLike(QStringLiteral("*~Praha~*"))});
                return Radku(Projdi(set));
            },
            [&] {
                return Radku(CtiVse(pDb, Dotaz("WHERE 1 AND AUTOR LIKE '%ová%' ESCAPE '\\' AND "
                                               "KLICOVA_SLOVA LIKE '%~Praha~%' ESCAPE '\\' "
                                               "ORDER BY KNIHY.KOD DESC")
                                             .constData()));
            });

        // The desk's look-up: one set per code. The engine compiles its statement once and
        // reads the same row with all its columns.
        const int nKodu = 10000;
        // Steps through the library in jumps, so that neighbouring look-ups do not hit
        // neighbouring books. With 200000 books, i = 0 gives 000001, i = 1 gives 007920 and i = 26
        // wraps round to 005895. The largest product, 9999 * 7919, still fits an int. Both sides
        // call it and so ask for the same codes.
        const auto Kod = [nKnih](int i) {
            return QStringLiteral("%1").arg(1 + (i * 7919) % nKnih, 6, 10, QLatin1Char('0'));
        };
        Porovnej(
            QStringLiteral("10 000× sada na jednu knihu podle kódu"), nBehu,
            [&] {
                int nNalezeno = 0;
                for (int i = 0; i < nKodu; ++i) {
                    // The set is constructed, opened and destroyed within the loop, so each
                    // look-up pays for all three.
                    CSetKnihy kniha(&db);
                    kniha.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ?"), {Kod(i)});
                    nNalezeno += kniha.IsEOF() ? 0 : 1;
                }
                return QStringLiteral("%1 nalezeno").arg(nNalezeno);
            },
            [&] {
                sqlite3_stmt* pPrikaz = nullptr;
                sqlite3_prepare_v2(pDb, Dotaz("WHERE KOD = ?").constData(), -1, &pPrikaz, nullptr);
                int nNalezeno = 0;
                for (int i = 0; i < nKodu; ++i) {
                    const QString strKod = Kod(i);
                    // SQLite refuses to bind to a statement that has been stepped and not reset.
                    // On the first pass the reset does nothing.
                    sqlite3_reset(pPrikaz);
                    // The length is in bytes, 12 for a code of six characters. SQLITE_TRANSIENT
                    // makes SQLite copy the text, because strKod ends with each pass while the
                    // statement keeps its binding.
                    sqlite3_bind_text16(pPrikaz, 1, strKod.utf16(),
                                        static_cast<int>(strKod.size() * 2), SQLITE_TRANSIENT);
                    if (sqlite3_step(pPrikaz) == SQLITE_ROW) {
                        ++nNalezeno;
                        for (int c = 0; c < sqlite3_column_count(pPrikaz); ++c) {
                            if (sqlite3_column_type(pPrikaz, c) == SQLITE_TEXT) {
                                // The string is built and dropped at once: only the cost of making
                                // it matters.
                                QString(
                                    static_cast<const QChar*>(sqlite3_column_text16(pPrikaz, c)),
                                    sqlite3_column_bytes16(pPrikaz, c) / 2);
                            } else {
                                sqlite3_column_int64(pPrikaz, c);
                            }
                        }
                    }
                }
                sqlite3_finalize(pPrikaz);
                return QStringLiteral("%1 nalezeno").arg(nNalezeno);
            });
        const int nKlientu = db.Hodnota(QStringLiteral("SELECT COUNT(*) FROM LIDE")).toInt();
        Porovnej(
            QStringLiteral("10 000× NajdiKod na celé tabulce LIDE"), nBehu,
            [&] {
                // One set serves all the look-ups of a run, but its opening is inside the timed
                // work.
                CSetLide lide(&db);
                lide.Open();
                int nNalezeno = 0;
                for (int i = 0; i < nKodu; ++i) {
                    // Codes start at 1001 and wrap after the last client: with 300 clients, i =
                    // 299 asks for 1300 and i = 300 for 1001 again. The comparison adds 1 for a
                    // positive result and 0 otherwise.
                    nNalezeno += lide.NajdiKod(QString::number(1000 + i % nKlientu + 1)) > 0;
                }
                return QStringLiteral("%1 nalezeno").arg(nNalezeno);
            },
            [&] {
                sqlite3_stmt* pPrikaz = nullptr;
                // The set stands on the row found: all its columns are read.
                sqlite3_prepare_v2(pDb,
                                   "SELECT ID_LIDE_LIDE, KOD, JMENO, PRIJMENI, ROZSIRENE, DOKLAD, "
                                   "ADRESA, FUNKCE, DATUM_NAROZENI, UKAZOVAT, IS_DOKLAD, "
                                   "IS_ADRESA, IS_FUNKCE, IS_NAROZENI FROM LIDE WHERE KOD = ?",
                                   -1, &pPrikaz, nullptr);
                int nNalezeno = 0;
                for (int i = 0; i < nKodu; ++i) {
                    // Must stay the same formula as on the program's side, or the two counts no
                    // longer compare.
                    const QString strKod = QString::number(1000 + i % nKlientu + 1);
                    sqlite3_reset(pPrikaz);
                    sqlite3_bind_text16(pPrikaz, 1, strKod.utf16(),
                                        static_cast<int>(strKod.size() * 2), SQLITE_TRANSIENT);
                    if (sqlite3_step(pPrikaz) == SQLITE_ROW) {
                        for (int c = 0; c < sqlite3_column_count(pPrikaz); ++c) {
                            if (sqlite3_column_type(pPrikaz, c) == SQLITE_TEXT) {
                                QString(
                                    static_cast<const QChar*>(sqlite3_column_text16(pPrikaz, c)),
                                    sqlite3_column_bytes16(pPrikaz, c) / 2);
                            }
                        }
                        // Column 9, counted from zero, is UKAZOVAT, so a client with zero there is
                        // read but not counted. Adding a column before it in the SELECT moves this
                        // index.
                        nNalezeno += sqlite3_column_int(pPrikaz, 9) != 0;
                    }
                }
                sqlite3_finalize(pPrikaz);
                return QStringLiteral("%1 nalezeno").arg(nNalezeno);
            });
        // Opened once outside the measure, so the runs time the searching alone and not the
        // loading of the set.
        CSetKnihy prohlizeni(&db);
        prohlizeni.Open();
        Porovnej(
            QStringLiteral("1000× FindFirst podle identifikátoru na celé tabulce"), nBehu,
            [&] {
                int nNalezeno = 0;
                for (int i = 0; i < 1000; ++i) {
                    // The same jumps as in Kod, used here as numbers: 1, 7920, 15839 and so on,
                    // wrapped at the number of books.
                    nNalezeno += prohlizeni.FindFirst(QStringLiteral("ID_KNIHY_KNIHY = ?"),
                                                      {1 + (i * 7919) % nKnih});
                }
                return QStringLiteral("%1 nalezeno").arg(nNalezeno);
            },
            [&] {
                sqlite3_stmt* pPrikaz = nullptr;
                sqlite3_prepare_v2(pDb, Dotaz("WHERE ID_KNIHY_KNIHY = ?").constData(), -1, &pPrikaz,
                                   nullptr);
                int nNalezeno = 0;
                for (int i = 0; i < 1000; ++i) {
                    sqlite3_reset(pPrikaz);
                    sqlite3_bind_int(pPrikaz, 1, 1 + (i * 7919) % nKnih);
                    // The step alone finds the row; unlike the look-ups by code, this side does
                    // not read its columns.
                    nNalezeno += sqlite3_step(pPrikaz) == SQLITE_ROW;
                }
                sqlite3_finalize(pPrikaz);
                return QStringLiteral("%1 nalezeno").arg(nNalezeno);
            });
    } catch (const CDatabazovaChyba& chyba) {
        QTextStream(stdout) << "Chyba: " << chyba.Popis() << '\n';
        // Reached by a database error from either side, CtiVse's included; the measures already
        // printed stay valid output.
        return 1;
    }
    return 0;
}
