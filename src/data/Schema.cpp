#include "data/Schema.h"

#include "data/DatabazovaChyba.h"
#include "data/Prikaz.h"
#include "data/RozsireniSqlite.h"
#include "data/SetIDS.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVraceni.h"
#include "data/SetVypujcky.h"

#include <QFile>
#include <sqlite3.h>

namespace {

class CPopisSloupcu : public CFieldExchange {
public:
    explicit CPopisSloupcu(QList<SSloupec>& sloupce)
        : m_sloupce(sloupce) {}
    void Long(const char* szSloupec, qint32&) override { Pridej(szSloupec, ETypSloupce::Long); }
    void Text(const char* szSloupec, QString&) override { Pridej(szSloupec, ETypSloupce::Text); }
    void Bool(const char* szSloupec, bool&) override { Pridej(szSloupec, ETypSloupce::Bool); }
    void Single(const char* szSloupec, float&) override { Pridej(szSloupec, ETypSloupce::Single); }

private:
    void Pridej(const char* szSloupec, ETypSloupce typ) {
        m_sloupce.append({QString::fromLatin1(szSloupec), typ});
    }
    QList<SSloupec>& m_sloupce;
};

STabulka Popis(CRecordSet&& set) {
    STabulka tabulka{set.Tabulka(), {}};
    CPopisSloupcu popis(tabulka.sloupce);
    set.VymenPole(popis);
    return tabulka;
}

QString TypSloupce(ETypSloupce typ) {
    switch (typ) {
    case ETypSloupce::Text:
        return QStringLiteral("TEXT COLLATE ") + QString::fromLatin1(szKolaceCesky);
    case ETypSloupce::Single:
        return QStringLiteral("REAL");
    case ETypSloupce::Long:
    case ETypSloupce::Bool:
        break;
    }
    return QStringLiteral("INTEGER");
}

QString PrikazTabulky(const STabulka& tabulka) {
    QStringList sloupce;
    for (const SSloupec& sloupec : tabulka.sloupce) {
        sloupce.append(sloupec.strJmeno + ' ' + TypSloupce(sloupec.typ));
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(tabulka.strJmeno, sloupce.join(", "));
}

// Every column the program looks rows up by, joins on or orders long lists by. Codes and
// accession numbers are not unique indexes: their uniqueness is the program's own check, and
// the integrity check of the tool reports a breach instead of the engine refusing a restore.
const char* const aIndexy[][2] = {
    {"KNIHY", "ID_KNIHY_KNIHY"},
    {"KNIHY", "ID_KATEGORIE_KNIHY"},
    {"KNIHY", "ID_LIDE_KNIHY"},
    {"KNIHY", "ID_VYPUJCKY_KNIHY"},
    {"KNIHY", "KOD"},
    {"KNIHY", "PRIRUSTEK"},
    {"LIDE", "ID_LIDE_LIDE"},
    {"LIDE", "KOD"},
    {"LIDE", "PRIJMENI"},
    {"KATEGORIE", "ID_KATEGORIE_KATEGORIE"},
    {"KATEGORIE", "NAZEV"},
    {"VYPUJCKY", "ID_VYPUJCKY_VYPUJCKY, ID_KNIHY_VYPUJCKY"},
    {"VYPUJCKY", "ID_LIDE_VYPUJCKY"},
    {"VYPUJCKY", "ID_KNIHY_VYPUJCKY"},
    {"VYPUJCKY", "DATUM_PUJCKY"},
    {"VRACENI", "ID_VRACENI_VRACENI"},
    {"VRACENI", "ID_KNIHY_VRACENI"},
    {"VRACENI", "ID_LIDE_VRACENI"},
    {"VRACENI", "DATUM_VRACENI"},
};

void Proved(sqlite3* pDb, const QString& strSQL) {
    CPrikaz(pDb, strSQL).Proved();
}

} // namespace

const QList<STabulka>& PopisTabulek() {
    static const QList<STabulka> s_tabulky = {
        Popis(CSetKnihy(nullptr)),    Popis(CSetLide(nullptr)),    Popis(CSetKategorie(nullptr)),
        Popis(CSetVypujcky(nullptr)), Popis(CSetVraceni(nullptr)), Popis(CSetIDS(nullptr)),
    };
    return s_tabulky;
}

void VytvorPrazdnouDatabazi(const QString& strCesta) {
    QFile soubor(strCesta);
    // NewOnly makes the test for an existing file and the creation one step.
    if (!soubor.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        throw CDatabazovaChyba(
            soubor.exists()
                ? QStringLiteral("Soubor %1 již existuje, databáze nebyla vytvořena.").arg(strCesta)
                : QStringLiteral("Soubor %1 nelze vytvořit: %2")
                      .arg(strCesta, soubor.errorString()));
    }
    soubor.close();

    sqlite3* pDb = nullptr;
    try {
        if (sqlite3_open_v2(QFile::encodeName(strCesta).constData(), &pDb, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            throw CDatabazovaChyba(QStringLiteral("Soubor %1 nelze otevřít: %2")
                                       .arg(strCesta, QString::fromUtf8(sqlite3_errmsg(pDb))));
        }
        RegistrujRozsireni(pDb);
        // Text is kept in the form Qt and the collation work in, so that comparing two texts
        // converts neither.
        Proved(pDb, QStringLiteral("PRAGMA encoding = 'UTF-16le'"));
        Proved(pDb, QStringLiteral("PRAGMA journal_mode=DELETE"));
        Proved(pDb, QStringLiteral("BEGIN"));
        for (const STabulka& tabulka : PopisTabulek()) {
            Proved(pDb, PrikazTabulky(tabulka));
        }
        for (const auto& index : aIndexy) {
            const QString strTabulka = QString::fromLatin1(index[0]);
            const QString strSloupce = QString::fromLatin1(index[1]);
            QString strJmeno = strSloupce;
            strJmeno.replace(QStringLiteral(", "), QStringLiteral("_"));
            Proved(pDb, QStringLiteral("CREATE INDEX IX_%1_%2 ON %1 (%3)")
                            .arg(strTabulka, strJmeno, strSloupce));
        }
        Proved(pDb, QStringLiteral("INSERT INTO IDS VALUES (1, 1, 1, 1, 1, 0)"));
        Proved(pDb, QStringLiteral("COMMIT"));
    } catch (const CDatabazovaChyba&) {
        sqlite3_close(pDb);
        QFile::remove(strCesta);
        throw;
    }
    if (sqlite3_close(pDb) != SQLITE_OK) {
        throw CDatabazovaChyba(QStringLiteral("Soubor %1 nelze uzavřít.").arg(strCesta));
    }
}

void OverTabulky(sqlite3* pHandle) {
    CPrikaz sloupce(pHandle, QStringLiteral("SELECT name FROM pragma_table_info(?)"));
    for (const STabulka& tabulka : PopisTabulek()) {
        sloupce.Svaz({tabulka.strJmeno});
        QStringList nalezene;
        while (sloupce.Krok()) {
            nalezene.append(sloupce.Text(0));
        }
        if (nalezene.isEmpty()) {
            throw CDatabazovaChyba(
                QStringLiteral("Soubor není databází programu, chybí tabulka %1.")
                    .arg(tabulka.strJmeno));
        }
        for (const SSloupec& sloupec : tabulka.sloupce) {
            if (!nalezene.contains(sloupec.strJmeno, Qt::CaseInsensitive)) {
                throw CDatabazovaChyba(
                    QStringLiteral("Soubor není databází programu, chybí sloupec %1.%2.")
                        .arg(tabulka.strJmeno, sloupec.strJmeno));
            }
        }
    }
}
