#pragma once

#include "jet/ZdrojTabulek.h"

#include <QString>
#include <memory>

// A Jet 3 or Jet 4 database file, read through mdbtools' libmdb, never written. Its user
// tables (not the system ones) with their columns; rows come as typed values: Long Integer
// as Long, Text and Memo as Text, Boolean as Bool, Single as Single, NULL as an invalid
// value. Texts are Unicode: a Jet 4 file stores them so (characters beyond the Basic
// Multilingual Plane as surrogate pairs), and a Jet 3 file is read as Windows-1250, the code
// page of the earlier platform, whatever the environment says. A Memo that cannot be read to
// its stored length is refused, never given shorter. One table is read at a time.
//
// libmdb trusts the file: damaged bytes can crash it or keep it reading for ever. Only the
// reader process tesmar-jet links this, so the program meets such a file as a reader that
// failed.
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

private:
    struct SStav;
    std::unique_ptr<SStav> m_pStav;
};
