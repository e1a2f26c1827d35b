#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

class QWidget;

// The name an export of report kind nDruh proposes: "sestava-<kind>-<yyyy-mm-dd>.<suffix>".
QString NavrhJmenaExportu(int nDruh, const QString& strPripona);

// strCesta when no file has that name yet, else the first free of "<name>-2.<suffix>",
// "<name>-3.<suffix>" ... in the same folder.
QString VolneJmenoSouboru(const QString& strCesta);

// The export's save dialog over the folder Export (made when missing, with Temp), proposing
// strJmeno there; a name typed without a suffix gets strPripona. Empty when cancelled.
QString VyberCilExportu(QWidget* pRodic, const QString& strJmeno, const QString& strFiltr,
                        const QString& strPripona);

// An export file that replaces the old one only when every write and the close succeeded: a
// failure leaves an existing file as it was. The bytes are gathered and written in large
// blocks.
class CZapisExportu {
public:
    CZapisExportu() = default;
    CZapisExportu(const CZapisExportu&) = delete;
    CZapisExportu& operator=(const CZapisExportu&) = delete;

    bool Otevri(const QString& strCesta);
    bool Chyba() const { return m_bChyba; }
    // The buffer to append to; Zapsano() passes it on once it has grown.
    QByteArray& Buffer() { return m_buffer; }
    bool Zapsano();
    // Puts the file in place; false (the old file untouched) when anything failed.
    bool Zavri();

private:
    bool Vyprazdni();

    QSaveFile m_soubor;
    QByteArray m_buffer;
    bool m_bChyba = false;
};
