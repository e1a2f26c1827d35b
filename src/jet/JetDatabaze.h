#pragma once

#include "jet/ZdrojTabulek.h"

#include <QString>
#include <memory>

// A Jet 3 or Jet 4 database file, read through mdbtools' libmdb, never written. Its user
// tables (not the system ones) with their columns; rows come as typed values: Long Integer
// as Long, Text and Memo as Text, Boolean as Bool, Single as Single. Texts are Unicode: a
// Jet 4 file stores them so, and a Jet 3 file is read as Windows-1250, the code page of the
// earlier platform, whatever the environment says. One table is read at a time.
class CJetDatabaze : public CZdrojTabulek {
public:
    // Throws CChybaJet when the file cannot be opened or is not a Jet database.
    explicit CJetDatabaze(const QString& strCesta);
    ~CJetDatabaze() override;
    CJetDatabaze(const CJetDatabaze&) = delete;
    CJetDatabaze& operator=(const CJetDatabaze&) = delete;

    // Jet 3 (false) or Jet 4 and later (true).
    bool JeJet4() const;

    QStringList Tabulky() const override;
    QList<SSloupecZdroje> Sloupce(const QString& strTabulka) const override;
    std::unique_ptr<CCteniTabulky> Cti(const QString& strTabulka,
                                       const QStringList& sloupce) const override;

    // Whether the file begins as a Jet database does; reads only its first bytes.
    static bool MaHlavickuJet(const QString& strCesta);

private:
    struct SStav;
    std::unique_ptr<SStav> m_pStav;
};
