#pragma once

#include <QString>

// The database an import writes before it may be called Tesmar.mdb: a free name beside the
// target, so that the last step is one rename on the same file system. Until then the target
// does not exist, and an import that ends halfway (an error, Ctrl-C, kill, a file-size limit)
// leaves neither file nor journal: the destructor removes both, and so does the handler that
// OdstranPriSignalu installs.
class CDocasnaDatabaze {
public:
    explicit CDocasnaDatabaze(const QString& strCil);
    ~CDocasnaDatabaze();
    CDocasnaDatabaze(const CDocasnaDatabaze&) = delete;
    CDocasnaDatabaze& operator=(const CDocasnaDatabaze&) = delete;

    QString Cesta() const { return m_strCesta; }

    // Gives the file the target's name, never over a file that has appeared there meanwhile.
    // False with the reason in strChyba; the temporary file is then still removed later.
    bool Prejmenuj(QString& strChyba);

    // SIGINT, SIGTERM and SIGHUP remove the temporary database (and its journal) of the import
    // under way before the process ends by the signal as it would have.
    static void OdstranPriSignalu();

private:
    QString m_strCil;
    QString m_strCesta;
    bool m_bPrejmenovana = false;
};
