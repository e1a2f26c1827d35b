#pragma once

// What the benchmarks share: the library they run on, timing of a piece of work beside the
// engine doing the same work in the same run, and the process's memory.

#include <QString>
#include <functional>
#include <memory>
#include <utility>

class CDatabaze;
class QTemporaryDir;
struct sqlite3;
struct sqlite3_stmt;

// The SQLite handle of the program's connection to a file, for the engine's side of a measure.
sqlite3* HandleSqlite(CDatabaze& db);

// The library: "--slozka DIR" uses DIR/Tesmar.mdb as `tesmar-db demo` made it; otherwise
// "--knih N" (default 200000) books are generated in a temporary folder with the same code.
// "--behu R" (default 7) runs of each measure.
class CKnihovnaMereni {
public:
    CKnihovnaMereni(int argc, char** argv);
    ~CKnihovnaMereni();
    CDatabaze& Db() { return *m_pDb; }
    sqlite3* Handle() const;
    int Behu() const { return m_nBehu; }
    QString Popis() const { return m_strPopis; }

private:
    std::unique_ptr<QTemporaryDir> m_pAdresar;
    std::unique_ptr<CDatabaze> m_pDb;
    int m_nBehu = 7;
    QString m_strPopis;
};

// Runs fnNase and fnStroj in turn nBehu times (after one warm-up run of each) and prints the
// medians in milliseconds and their ratio. Each returns a short text that says what it did
// (rows read, ...), so that both sides are seen to do the same work.
void Porovnej(const QString& strCo, int nBehu, const std::function<QString()>& fnNase,
              const std::function<QString()>& fnStroj);

// As Porovnej, but fnNase measures its own time (in ms), leaving out what it prepares and what
// it cleans up afterwards.
void PorovnejVlastniCas(const QString& strCo, int nBehu,
                        const std::function<std::pair<double, QString>()>& fnNase,
                        const std::function<QString()>& fnStroj);

// The resident memory of the process in MB; with TESMAR_BENCH_PAMET set, the engine's and the
// heap's figures beside it on stderr.
double PametMB();

// The first column of the query on the raw handle for each row, all its columns read as the
// program would read them (numbers, texts in UTF-16); the number of rows.
int CtiVse(sqlite3* pDb, const char* szSQL);

// The floor of a list of records, the least the engine does for what the operator sees: the
// identifiers szRadky selects (its first column; fnSvaz binds its values), all of them, in
// its order or, with bObracene, in the reverse order (as the lookup dialogs show a query that
// asks for a descending order), and the texts of the first nObrazovka of them: szTexty is
// "COLUMNS FROM TABLE", read for those rows by their identifiers. The number of rows.
int CtiPodlahuSeznamu(sqlite3* pDb, const char* szRadky,
                      const std::function<void(sqlite3_stmt*)>& fnSvaz, bool bObracene,
                      const char* szTexty, int nObrazovka);
