#include "backup/KontrolaObsahu.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/sqlite/KrokyKontroly.h"
#include "data/sqlite/RozsireniSqlite.h"

#include <QFile>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <sqlite3.h>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// The engine reports back after this many of its steps.
constexpr int nKrokuNaHlaseni = 1000;
// How often the caller hears of the progress while the connections check.
constexpr std::chrono::milliseconds casHlaseni(25);

// What the checking connections share.
struct SSpolecne {
    // A fault found by one stops the others: the file is refused whatever they would find.
    std::atomic<bool> bZastavit{false};
    std::mutex zamek;
    std::condition_variable hotovo;
    int nHotovych = 0;
};

// One check on a connection of its own: its statement, the engine's steps it is expected to
// take and those taken so far.
struct SUloha {
    QByteArray sql;
    double dOcekavano = 0;
    std::atomic<qint64> nKroku{0};
    std::atomic<bool> bHotovo{false};
    bool bOk = false;
    SSpolecne* pSpolecne = nullptr;
};

// Called by the engine between its steps; non-zero stops the statement.
int PriKroku(void* pUloha) {
    auto& uloha = *static_cast<SUloha*>(pUloha);
    uloha.nKroku += nKrokuNaHlaseni;
    return uloha.pSpolecne->bZastavit ? 1 : 0;
}

// The checks run side by side, and the books' table alone takes most of the time: what is
// told is how far the least advanced check has got, not the sum of the steps, which the small
// tables would run ahead with.
int Procent(const std::vector<SUloha>& ulohy) {
    double dNejmene = 1;
    for (const SUloha& uloha : ulohy) {
        if (!uloha.bHotovo && uloha.dOcekavano > 0) {
            dNejmene = qMin(dNejmene, double(uloha.nKroku) / uloha.dOcekavano);
        }
    }
    // Short of the end until the check is over: only the end is 100 %.
    return int(qMin(99.0, dNejmene * 100));
}

sqlite3* OtevriKeCteni(const QByteArray& soubor) {
    sqlite3* pDb = nullptr;
    if (sqlite3_open_v2(soubor.constData(), &pDb, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        sqlite3_close(pDb);
        return nullptr;
    }
    try {
        // The text columns are declared with the program's collation: without it the check
        // of their indexes fails.
        RegistrujRozsireni(pDb);
    } catch (const CDatabazovaChyba&) {
        sqlite3_close(pDb);
        return nullptr;
    }
    return pDb;
}

// "ok" as the one row of the check; any fault gives rows that describe it.
bool BezChyby(sqlite3* pDb, const QByteArray& sql) {
    sqlite3_stmt* pPrikaz = nullptr;
    bool bOk = sqlite3_prepare_v2(pDb, sql.constData(), -1, &pPrikaz, nullptr) == SQLITE_OK &&
               sqlite3_step(pPrikaz) == SQLITE_ROW &&
               qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(pPrikaz, 0)), "ok") == 0;
    bOk = bOk && sqlite3_step(pPrikaz) == SQLITE_DONE;
    sqlite3_finalize(pPrikaz);
    return bOk;
}

bool Zkontroluj(const QByteArray& soubor, SUloha& uloha) {
    sqlite3* pDb = OtevriKeCteni(soubor);
    if (pDb == nullptr) {
        return false;
    }
    sqlite3_progress_handler(pDb, nKrokuNaHlaseni, PriKroku, &uloha);
    const bool bOk = BezChyby(pDb, uloha.sql);
    sqlite3_close(pDb);
    return bOk;
}

// The schema is the program's; with fnPrubeh, what the check will cost comes with it.
bool SchemaProgramu(const QByteArray& soubor, const QString& strSoubor, bool bKroky,
                    QList<SKrokyTabulky>& kroky) {
    sqlite3* pDb = OtevriKeCteni(soubor);
    if (pDb == nullptr) {
        return false;
    }
    bool bOk = false;
    try {
        bOk = RozdilySchematu(pDb).isEmpty();
    } catch (const CDatabazovaChyba&) {
    }
    if (bOk && bKroky) {
        kroky = KrokyKontroly(pDb, strSoubor);
    }
    sqlite3_close(pDb);
    return bOk;
}

} // namespace

// The engine's whole check walks the tables one after another, the books' table most of the
// time; here each table is checked against its indexes on a connection of its own, at once.
// A check of one table leaves out what only the whole file shows (pages no table uses, the
// free list, a page two tables claim), and the quick check of the whole file, beside them,
// does exactly that; together they check all that the whole check does, and on 200 MB in
// two thirds of its time. A cache or a memory map of the file's size on the connections made
// no check faster (the file was just written and is in the system's cache) and took its size
// in memory again: the engine's defaults stay.
bool JeDatabaziProgramu(const QString& strSoubor, const std::function<void(int)>& fnPrubeh) {
    const QByteArray soubor = QFile::encodeName(strSoubor);
    QList<SKrokyTabulky> kroky;
    if (!SchemaProgramu(soubor, strSoubor, bool(fnPrubeh), kroky)) {
        return false;
    }
    SSpolecne spolecne;
    const QList<STabulka>& tabulky = PopisTabulek();
    std::vector<SUloha> ulohy(std::size_t(tabulky.size()) + 1);
    for (qsizetype i = 0; i < tabulky.size(); ++i) {
        ulohy[std::size_t(i)].sql =
            "PRAGMA integrity_check(" + tabulky.at(i).strJmeno.toUtf8() + ")";
    }
    SUloha& rychla = ulohy.back();
    rychla.sql = "PRAGMA quick_check";
    for (qsizetype i = 0; i < kroky.size() && i < tabulky.size(); ++i) {
        const double dRadku = double(kroky.at(i).nRadku);
        ulohy[std::size_t(i)].dOcekavano = dRadku * kroky.at(i).dKontrolaNaRadek;
        rychla.dOcekavano += dRadku * kroky.at(i).dRychlaNaRadek;
    }
    for (SUloha& uloha : ulohy) {
        uloha.pSpolecne = &spolecne;
    }
    const auto fnKontrola = [&](SUloha* pUloha) {
        pUloha->bOk = Zkontroluj(soubor, *pUloha);
        if (!pUloha->bOk) {
            spolecne.bZastavit = true;
        }
        pUloha->bHotovo = true;
        {
            const std::lock_guard zamek(spolecne.zamek);
            ++spolecne.nHotovych;
        }
        spolecne.hotovo.notify_one();
    };
    std::vector<std::thread> vlakna;
    for (SUloha& uloha : ulohy) {
        try {
            vlakna.emplace_back(fnKontrola, &uloha);
        } catch (const std::system_error&) {
            // No thread to be had: this check runs here, the others go on meanwhile.
            fnKontrola(&uloha);
        }
    }
    {
        std::unique_lock zamek(spolecne.zamek);
        const auto fnHotovo = [&] { return spolecne.nHotovych == int(ulohy.size()); };
        while (!spolecne.hotovo.wait_for(zamek, casHlaseni, fnHotovo)) {
            if (fnPrubeh) {
                zamek.unlock();
                fnPrubeh(Procent(ulohy));
                zamek.lock();
            }
        }
    }
    for (std::thread& vlakno : vlakna) {
        vlakno.join();
    }
    for (const SUloha& uloha : ulohy) {
        if (!uloha.bOk) {
            return false;
        }
    }
    if (fnPrubeh) {
        fnPrubeh(100);
    }
    return true;
}
