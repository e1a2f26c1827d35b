#pragma once

#include "jet/ProcesCtenare.h"
#include "jet/ZdrojTabulek.h"

#include <QString>
#include <memory>

// The environment variable that names another reader than the one beside the program.
inline constexpr const char* szPromennaCtenareJet = "TESMAR_CTENAR_JET";

// A Jet database file read by the reader process tesmar-jet rather than in the program, so
// that a file which crashes libmdb, keeps it reading for ever or makes it allocate without end
// only ends that process: the program gets CChybaJet ("the file cannot be read") and goes on.
// The reader runs within the limits of Meze() for the file's size. One table is read at a
// time; a reading given up before its end ends the reader.
class CZdrojVProcesu : public CZdrojTabulek {
public:
    // Starts the reader on strSoubor. Throws CChybaCtenare when the reader is not at hand,
    // CChybaJet when the file cannot be opened as a Jet database.
    explicit CZdrojVProcesu(const QString& strSoubor);
    ~CZdrojVProcesu() override;
    CZdrojVProcesu(const CZdrojVProcesu&) = delete;
    CZdrojVProcesu& operator=(const CZdrojVProcesu&) = delete;

    bool JeJet4() const;

    QStringList Tabulky() const override;
    QList<SSloupecZdroje> Sloupce(const QString& strTabulka) const override;
    std::unique_ptr<CCteniTabulky> Cti(const QString& strTabulka,
                                       const QStringList& sloupce) const override;

    // The reader beside the running program (tesmar, tesmar-db), or the one the environment
    // variable szPromennaCtenareJet names (the tests run theirs from the build tree, or one
    // that fails on purpose).
    static QString Ctenar();
    // The reader's limits for a Jet file of nVelikost bytes: time in proportion to the size.
    static SMezeCtenare Meze(qint64 nVelikost);

private:
    struct SStav;
    class CCteni;
    std::unique_ptr<SStav> m_pStav;
};
