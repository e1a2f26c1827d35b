/*
 * Puts categories, clients, books and loans straight into the tables and can make a table refuse
 * writes. The adding functions follow one path: a transaction, a recordset opened on no rows, a
 * number from VezmiCislo, the fields, Update, and Potvrd last. PridejKnihu can call
 * PridejKategorii, while Pujc needs books that exist already. ZakazZapis and PovolZapis meet
 * through the trigger name both get from JmenoZakazu, and JeNaServeru chooses the SQL for the
 * engine.
 */
#include "support/Fixtura.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/Identifikatory.h"
#include "data/SetKategorie.h"
#include "data/SetKnihy.h"
#include "data/SetLide.h"
#include "data/SetVypujcky.h"
#include "data/postgres/StrojPostgres.h"

#include <QRegularExpression>
#include <QStringList>

qint32 PridejKategorii(CDatabaze& db, const QString& strNazev, bool bUkazovat) {
    // PridejKnihu calls this inside its own transaction, so this one must also work nested.
    CTransakce transakce(db);
    CSetKategorie kategorie(&db);
    // The condition matches no row: the recordset is wanted for its columns and for appending, not
    // for reading the table.
    kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE FALSE"));
    kategorie.AddNew();
    kategorie.m_ID_KATEGORIE_KATEGORIE = VezmiCislo(db, ECitac::Kategorie);
    kategorie.m_NAZEV = strNazev;
    kategorie.m_UKAZOVAT = bUkazovat;
    // Kept in a local before Update, so the result does not depend on what the record holds
    // afterwards.
    const qint32 nId = kategorie.m_ID_KATEGORIE_KATEGORIE;
    kategorie.Update();
    transakce.Potvrd();
    return nId;
}

qint32 PridejKlienta(CDatabaze& db, const QString& strKod, const QString& strJmeno,
                     const QString& strPrijmeni, bool bUkazovat) {
    CTransakce transakce(db);
    CSetLide lide(&db);
    lide.Open(QStringLiteral("SELECT * FROM LIDE WHERE FALSE"));
    lide.AddNew();
    lide.m_ID_LIDE_LIDE = VezmiCislo(db, ECitac::Lide);
    lide.m_KOD = strKod;
    lide.m_JMENO = strJmeno;
    lide.m_PRIJMENI = strPrijmeni;
    lide.m_ROZSIRENE = false;
    lide.m_DATUM_NAROZENI = -1;
    lide.m_UKAZOVAT = bUkazovat;
    const qint32 nId = lide.m_ID_LIDE_LIDE;
    lide.Update();
    transakce.Potvrd();
    return nId;
}

qint32 PridejKnihu(CDatabaze& db, const SKniha& kniha) {
    CTransakce transakce(db);
    qint32 nKategorie = kniha.nKategorie;
    // MIN over an empty table still returns one row, holding NULL, which is how a missing category
    // is told from a found one. With categories 3 and 7 the book goes to 3.
    if (nKategorie == -1) {
        const QVariant prvni =
            db.Hodnota(QStringLiteral("SELECT MIN(ID_KATEGORIE_KATEGORIE) FROM KATEGORIE"));
        nKategorie =
            prvni.isNull() ? PridejKategorii(db, QStringLiteral("Beletrie")) : prvni.toInt();
    }
    const qint32 nPrirustek = kniha.nPrirustek == -1 ? NavrhniPrirustek(db) : kniha.nPrirustek;

    CSetKnihy knihy(&db);
    knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE FALSE"));
    knihy.AddNew();
    knihy.m_ID_KNIHY_KNIHY = VezmiCislo(db, ECitac::Knihy);
    knihy.m_ID_KATEGORIE_KNIHY = nKategorie;
    // -1 in both fields means no client and no loan. Pujc fills them in and VratKnihu sets them
    // back.
    knihy.m_ID_LIDE_KNIHY = -1;
    knihy.m_ID_VYPUJCKY_KNIHY = -1;
    knihy.m_KOD = kniha.strKod;
    knihy.m_PRIRUSTEK = nPrirustek;
    knihy.m_NAZEV = kniha.strNazev;
    knihy.m_AUTOR = kniha.strAutor;
    knihy.m_DATUM_PORIZENI = kniha.nDatumPorizeni;
    knihy.m_CENA = kniha.fCena;
    knihy.m_ROK_VYDANI = -1;
    knihy.m_POCET_STRAN = -1;
    knihy.m_DATUM_VYRAZENI = -1;
    const qint32 nId = knihy.m_ID_KNIHY_KNIHY;
    knihy.Update();
    // Called for a number the caller chose as well as for a proposed one, in the same transaction
    // as the book.
    ZvysPrirustekMax(db, nPrirustek);
    transakce.Potvrd();
    return nId;
}

qint32 Pujc(CDatabaze& db, qint32 nKlient, const QList<qint32>& knihy, qint32 nDatumPujcky,
            qint32 nDatumMax) {
    CTransakce transakce(db);
    // Taken once, outside the loop: lending books 4 and 9 makes two rows with the same loan
    // number. An empty list still uses up a number and returns it, with no rows behind it.
    const qint32 nVypujcka = VezmiCislo(db, ECitac::Vypujcky);
    CSetVypujcky vypujcky(&db);
    vypujcky.Open(QStringLiteral("SELECT * FROM VYPUJCKY WHERE FALSE"));
    for (const qint32 nKniha : knihy) {
        vypujcky.AddNew();
        vypujcky.m_ID_VYPUJCKY_VYPUJCKY = nVypujcka;
        vypujcky.m_ID_LIDE_VYPUJCKY = nKlient;
        vypujcky.m_ID_KNIHY_VYPUJCKY = nKniha;
        vypujcky.m_VRACENO = false;
        vypujcky.m_DATUM_PUJCKY = nDatumPujcky;
        // The flag follows from the date: -1 gives false, 20240301 gives true.
        vypujcky.m_OMEZOVAT = nDatumMax != -1;
        vypujcky.m_DATUM_MAX = nDatumMax;
        vypujcky.m_DATUM_VRACENI = -1;
        vypujcky.Update();

        CSetKnihy kniha(&db);
        kniha.Open(QStringLiteral("SELECT * FROM KNIHY WHERE ID_KNIHY_KNIHY = ?"), {nKniha});
        // An unknown book is found only after its loan row was written. The exception leaves
        // before Potvrd, so the loan is not confirmed, not even for the books before it in the
        // list.
        if (kniha.IsEOF()) {
            throw CDatabazovaChyba(QStringLiteral("Kniha %1 neexistuje.").arg(nKniha));
        }
        kniha.Edit();
        // The loan is recorded in KNIHY as well as in VYPUJCKY, and the two must agree; a change
        // to one side needs the other.
        kniha.m_VYPUJCENO = true;
        kniha.m_ID_LIDE_KNIHY = nKlient;
        kniha.m_ID_VYPUJCKY_KNIHY = nVypujcka;
        kniha.Update();
    }
    transakce.Potvrd();
    return nVypujcka;
}

namespace {

// The trigger's name; the table and the event go into statement text, so they are checked.
QString JmenoZakazu(const QString& strTabulka, const QString& strUdalost) {
    // Names cannot be bound as parameters, so both patterns cover the whole text. The event may
    // come in lower case, the table may not, and UPDATE OF takes a single column.
    static const QRegularExpression udalost(
        QStringLiteral("^(INSERT|UPDATE|DELETE|UPDATE OF [A-Z_]+)$"));
    static const QRegularExpression jmeno(QStringLiteral("^[A-Z_]+$"));
    if (!udalost.match(strUdalost.toUpper()).hasMatch() || !jmeno.match(strTabulka).hasMatch()) {
        throw CDatabazovaChyba(
            QStringLiteral("ZakazZapis: %1 na %2 nelze zakázat.").arg(strUdalost, strTabulka));
    }
    // KNIHY with "update of NAZEV" gives zakaz_KNIHY_UPDATE_OF_NAZEV. The condition is not part of
    // the name.
    return QStringLiteral("zakaz_%1_%2").arg(strTabulka, strUdalost.toUpper().replace(u' ', u'_'));
}

} // namespace

void ZapisVraceni(CDatabaze& db, qint32 nCislo, qint32 nKniha, qint32 nKlient, qint32 nDatumVraceni,
                  qint32 nDatumMax, qint32 nDatumPujcky, bool bOmezovat) {
    db.Proved(QStringLiteral("INSERT INTO VRACENI (ID_VRACENI_VRACENI, ID_KNIHY_VRACENI, "
                             "ID_LIDE_VRACENI, DATUM_VRACENI, DATUM_VRACENI_MAX, DATUM_PUJCKY, "
                             "OMEZOVAT) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {nCislo, nKniha, nKlient, nDatumVraceni, nDatumMax, nDatumPujcky, bOmezovat});
}

void VratKnihu(CDatabaze& db, qint32 nKniha) {
    // Rows are matched by the book alone, so those of its earlier loans get the same date.
    db.Proved(QStringLiteral("UPDATE VYPUJCKY SET VRACENO = TRUE, DATUM_VRACENI = 20240201 WHERE "
                             "ID_KNIHY_VYPUJCKY = ?"),
              {nKniha});
    db.Proved(QStringLiteral("UPDATE KNIHY SET VYPUJCENO = FALSE, ID_LIDE_KNIHY = -1, "
                             "ID_VYPUJCKY_KNIHY = -1 WHERE ID_KNIHY_KNIHY = ?"),
              {nKniha});
}

// The server has no temporary triggers; the test's database is its own.
void ZakazZapis(CDatabaze& db, const QString& strTabulka, const QString& strUdalost,
                const QString& strKdyz) {
    const QString strJmeno = JmenoZakazu(strTabulka, strUdalost);
    if (JeNaServeru(db)) {
        // PostgreSQL keeps a trigger's action in a function, here one shared by all the bans. The
        // condition brings its own trailing space, so the text stays valid with and without it.
        db.Stroj().ProvedPrimo(
            QStringLiteral("CREATE OR REPLACE FUNCTION zakaz_zapisu() RETURNS trigger "
                           "LANGUAGE plpgsql AS $$BEGIN RAISE EXCEPTION 'x'; END$$; "
                           "CREATE OR REPLACE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4"
                           "EXECUTE FUNCTION zakaz_zapisu()")
                .arg(strJmeno, strUdalost.toUpper(), strTabulka,
                     strKdyz.isEmpty() ? QString() : QStringLiteral("WHEN (%1) ").arg(strKdyz)));
        return;
    }
    // ABORT undoes the failing statement but leaves the transaction open, so the rollback is left
    // to the tested code. An existing ban is kept, even if the new condition differs; PovolZapis
    // must remove it first.
    db.Stroj().ProvedPrimo(
        QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS %1 BEFORE %2 ON %3 %4"
                       "BEGIN SELECT RAISE(ABORT, 'x'); END")
            .arg(strJmeno, strUdalost.toUpper(), strTabulka,
                 strKdyz.isEmpty() ? QString() : QStringLiteral("WHEN %1 ").arg(strKdyz)));
}

void PovolZapis(CDatabaze& db, const QString& strTabulka, const QString& strUdalost) {
    const QString strJmeno = JmenoZakazu(strTabulka, strUdalost);
    // On the server a trigger's name belongs to its table, hence ON; in a file the temp schema is
    // named. Neither form fails when there is no such trigger.
    db.Stroj().ProvedPrimo(
        JeNaServeru(db)
            ? QStringLiteral("DROP TRIGGER IF EXISTS %1 ON %2").arg(strJmeno, strTabulka)
            : QStringLiteral("DROP TRIGGER IF EXISTS temp.%1").arg(strJmeno));
}

QString Nazvy(CDatabaze& db, const QString& strTabulka) {
    // Without ORDER BY the order of rows is undefined, and the row key's name depends on the
    // dialect. An empty table gives an empty string.
    const std::unique_ptr<CPrikazStroje> pDotaz =
        db.Priprav(QStringLiteral("SELECT NAZEV FROM %1 ORDER BY %2")
                       .arg(strTabulka, db.Dialekt().KlicRadku()));
    QStringList nazvy;
    while (pDotaz->Krok()) {
        nazvy.append(pDotaz->Text(0));
    }
    return nazvy.join(u',');
}

bool JeNaServeru(CDatabaze& db) {
    // The cast of a pointer gives null for another engine instead of throwing.
    return dynamic_cast<const CStrojPostgres*>(&db.Stroj()) != nullptr;
}
