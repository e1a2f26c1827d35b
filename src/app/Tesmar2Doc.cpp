#include "app/Tesmar2Doc.h"

#include "app/HlaseniNaTerminal.h"
#include "app/Tesmar2App.h"
#include "backup/CestyZalohy.h"
#include "common/Zpravy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/VolbaDatabaze.h"
#include "data/postgres/AdresaServeru.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <new>

namespace {

// A folder as it can be pasted after a command: quoted unless it holds only plain letters.
QString ProTerminal(const QString& strSlozka) {
    static const QRegularExpression obycejna(QStringLiteral("^[A-Za-z0-9_./+,:@%-]+$"));
    if (obycejna.match(strSlozka).hasMatch()) {
        return strSlozka;
    }
    return u'\'' + QString(strSlozka).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// Message 2 says only that the program cannot go on; the terminal learns what to do.
QString DuvodNeotevreni(const QString& strCesta, const CDatabazovaChyba& chyba) {
    const QFileInfo soubor(strCesta);
    if (!JeAdresaServeru(strCesta) && !soubor.exists() && !soubor.isSymLink()) {
        return QStringLiteral("databáze %1 neexistuje. Prázdnou databázi vytvoří příkaz "
                              "tesmar-db init %2")
            .arg(strCesta, ProTerminal(soubor.absolutePath()));
    }
    if (chyba.JeZamcena()) {
        return QStringLiteral("databázi %1 právě používá jiný program (jiná kopie programu "
                              "Tesmar nebo nástroj tesmar-db); zavřete jej a program spusťte "
                              "znovu.")
            .arg(strCesta);
    }
    return chyba.Popis();
}

} // namespace

CTesmar2Doc::CTesmar2Doc(QObject* pParent)
    : QObject(pParent) {}

CTesmar2Doc::~CTesmar2Doc() {
    OnCloseDocument();
}

bool CTesmar2Doc::OnNewDocument() {
    OnCloseDocument();
    // Empty while tesmar.conf has not been read: its own failure says what is wrong.
    QString strCesta;
    try {
        strCesta = DatabazeSlozky(QDir::currentPath());
        auto pDatabaze = std::make_unique<CDatabaze>();
        pDatabaze->Open(strCesta);
        m_pDatabaze = std::move(pDatabaze);
    } catch (const CDatabazovaChyba& chyba) {
        HlasNaTerminal(strCesta.isEmpty() ? chyba.Popis() : DuvodNeotevreni(strCesta, chyba));
        QApplication::beep();
        CZprava(2).Zobraz();
        return false;
    } catch (const std::bad_alloc&) {
        HlasNaTerminal(QStringLiteral("pro databázi %1 není dost paměti.").arg(strCesta));
        QApplication::beep();
        CZprava(2).Zobraz();
        return false;
    }
    if (CTesmar2App* pAplikace = Aplikace()) {
        pAplikace->m_pDB = m_pDatabaze.get();
    }
    // The working folder is in use from here on: the folders its dialogs propose files in
    // are there before any dialog asks.
    PripravSlozkyPracovni();
    return true;
}

void CTesmar2Doc::OnCloseDocument() {
    if (!m_pDatabaze) {
        return;
    }
    CTesmar2App* pAplikace = Aplikace();
    if (pAplikace && pAplikace->m_pDB == m_pDatabaze.get()) {
        pAplikace->m_pDB = nullptr;
    }
    m_pDatabaze->Close();
    m_pDatabaze.reset();
}
