#pragma once

#include "reports/CilExportu.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes a simple HTML page in Windows-1250 with CR LF line ends. The page replaces the file
// only when every write and the close succeeded: a failure leaves an existing file as it was.
class CHtmlTabulka {
public:
    CHtmlTabulka() = default;
    CHtmlTabulka(const CHtmlTabulka&) = delete;
    CHtmlTabulka& operator=(const CHtmlTabulka&) = delete;

    bool Otevri(const QString& strCesta);
    // The text as it stands; each "\n" becomes CR LF, a character Windows-1250 lacks a numeric
    // character reference.
    bool ZapisRadek(const QString& strText);
    bool ZacniTabulku();
    bool UkonciTabulku();
    void NastavFormatBunky(const QString& strAtributy, const QString& strPredpona,
                           const QString& strPripona);
    // One table row; the cells are texts of the data and are escaped.
    bool ZapisRadekTabulky(const QStringList& bunky);
    // Puts the page in place; false (the old file untouched) when anything failed.
    bool Zavri();

    // &, <, > and " as entities, so that a text of the data stays text.
    static QString Escapuj(const QString& strText);
    // The bytes of the text as the page holds them.
    static QByteArray Koduj(const QString& strText);

private:
    static void PridejKodovane(const QString& strText, QByteArray& cil);

    CZapisExportu m_soubor;
    QString m_strAtributy;
    QString m_strPredpona;
    QString m_strPripona;
};
