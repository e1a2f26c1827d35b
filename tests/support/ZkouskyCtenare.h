#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A file that passes the program's test of a Jet header and tells the stand-in reader
// (tests/jet/ctenar_na_zkousku.cpp) how to fail: "pad", "ceka", "pamet", "nesmysl", "chyby",
// "uprostred".
QByteArray SouborSelhaniCtenare(const char* szZpusob);

// For its lifetime the program and tesmar-db read Jet files through the stand-in reader.
class CCtenarNaZkousku {
public:
    CCtenarNaZkousku();
    ~CCtenarNaZkousku();
    CCtenarNaZkousku(const CCtenarNaZkousku&) = delete;
    CCtenarNaZkousku& operator=(const CCtenarNaZkousku&) = delete;

private:
    QByteArray m_predchozi;
};

// The samples' Jet files spoiled as a damaged disk or a bad copy leaves them: one byte in the
// catalogue that crashes libmdb, a catalogue whose definition runs round its own page, a
// long text whose parts form a ring, a zeroed page of long texts, a file cut in half and one
// without its last page. Each must be refused: exit 2 by the tool, 102 by the restore. Empty
// when the samples are not at hand.
struct SPoskozenyJet {
    QString strNazev;
    QByteArray data;
};
QList<SPoskozenyJet> PoskozeneJet(const QString& strVzorky);
