/*
 * Runs the program's SQL on a PostgreSQL server over one libpq connection. A text first has its
 * placeholders converted and is kept in a cache shared by the statements made from it; each run
 * checks the connection, sends the text with its values and adds the changed rows to a running
 * count. Failures of statements meet in one place that frees the result, tells a lost connection
 * and a broken unique key from the rest, and throws. The connection counter ties the parts
 * together: a reconnect raises it, which makes the cached texts prepare themselves again. The end
 * of the code checks and rebuilds the indexes through the same statements.
 */
#include "data/postgres/StrojPostgres.h"

#include "data/DatabazovaChyba.h"
#include "data/Schema.h"
#include "data/postgres/AdresaServeru.h"
#include "data/postgres/PrevodZastupcu.h"
#include "data/postgres/PrikazPostgres.h"

#include <libpq-fe.h>

namespace {

// Enough for every text the program runs repeatedly; the server keeps a plan for each.
constexpr qsizetype nNejvicePripravenych = 256;

// The texts need standard strings: the containment match escapes with ESCAPE '\'.
constexpr const char* szNastaveniRelace = "SET standard_conforming_strings = on";

// The server's notices (an index that already exists and the like) are no concern of the
// desk, and the default would print them on the standard error output.
void ZadneOznameni(void*, const char*) {}

// The state of the connection decides before the server's code does: once it is down, even "23505"
// is reported as lost. With it up, "23505" gives Jedinecnost and "23503" gives Obecna. A null
// szStav becomes an empty array, matches no code and ends as Obecna too.
CDatabazovaChyba::EDruh DruhChyby(const char* szStav, bool bSpojeniTrva) {
    if (!bSpojeniTrva) {
        return CDatabazovaChyba::EDruh::ZtraceneSpojeni;
    }
    const QByteArray stav(szStav);
    if (stav == "23505") {
        return CDatabazovaChyba::EDruh::Jedinecnost;
    }
    // Class 08 is the connection's own failure; 57P01-57P03 a server shutting down or
    // terminating the session.
    if (stav.startsWith("08") || stav == "57P01" || stav == "57P02" || stav == "57P03") {
        return CDatabazovaChyba::EDruh::ZtraceneSpojeni;
    }
    return CDatabazovaChyba::EDruh::Obecna;
}

// PQresultStatus takes a null result and answers with a fatal error, so asking before the null
// test does no harm. An empty query has a status of its own and counts as a failure here.
bool JeUspech(const PGresult* pVysledek) {
    const ExecStatusType stav = PQresultStatus(pVysledek);
    return pVysledek != nullptr && (stav == PGRES_COMMAND_OK || stav == PGRES_TUPLES_OK);
}

} // namespace

CStrojPostgres::CStrojPostgres(const QString& strAdresa)
    : m_strPopis(AdresaBezHesla(strAdresa)) {
    const QByteArray adresa = strAdresa.toUtf8();
    // The address is expanded in place of dbname; what follows it takes precedence, so the
    // program always talks UTF-8 whatever the address says.
    const char* const aKlice[] = {"dbname", "client_encoding", "fallback_application_name",
                                  nullptr};
    const char* const aHodnoty[] = {adresa.constData(), "UTF8", "tesmar", nullptr};
    m_pSpojeni = PQconnectdbParams(aKlice, aHodnoty, 1);
    // libpq returns null only when it cannot allocate the connection object; a refused or
    // unreachable server still gives an object, which carries the message read below.
    if (m_pSpojeni == nullptr) {
        throw CDatabazovaChyba(QStringLiteral("Nedostatek paměti pro spojení se serverem."));
    }
    PQsetNoticeProcessor(m_pSpojeni, ZadneOznameni, nullptr);
    if (PQstatus(m_pSpojeni) != CONNECTION_OK) {
        const QString strChyba = QString::fromUtf8(PQerrorMessage(m_pSpojeni)).trimmed();
        // The message is copied out first, because PQfinish frees the buffer it lives in. A
        // constructor that throws never reaches the destructor, so the connection has to be closed
        // here.
        PQfinish(m_pSpojeni);
        m_pSpojeni = nullptr;
        throw CDatabazovaChyba(
            QStringLiteral("K databázi %1 se nelze připojit: %2").arg(m_strPopis, strChyba),
            CDatabazovaChyba::EDruh::ZtraceneSpojeni);
    }
    try {
        Pripoj();
    } catch (const CDatabazovaChyba&) {
        PQfinish(m_pSpojeni);
        throw;
    }
}

CStrojPostgres::~CStrojPostgres() {
    PQfinish(m_pSpojeni);
}

// Needed after each new connection, since the setting belongs to the session. The counter is 1
// after the first connection, so the 0 of a text not yet prepared never equals it.
void CStrojPostgres::Pripoj() {
    ++m_nSpojeni;
    PGresult* pVysledek = PQexec(m_pSpojeni, szNastaveniRelace);
    if (!JeUspech(pVysledek)) {
        Selhani(pVysledek, szNastaveniRelace);
    }
    PQclear(pVysledek);
}

// PQstatus only tells what libpq already knows and sends nothing. A connection that dropped while
// idle is therefore noticed by the statement that fails on it, and the one after that gets to the
// reset below.
void CStrojPostgres::ZajistiSpojeni() {
    if (PQstatus(m_pSpojeni) == CONNECTION_OK) {
        return;
    }
    if (UrovenTransakce() > 0) {
        throw CDatabazovaChyba(QStringLiteral("Spojení s databází %1 bylo přerušeno, rozpracovaná "
                                              "transakce se neuložila.")
                                   .arg(m_strPopis),
                               CDatabazovaChyba::EDruh::ZtraceneSpojeni);
    }
    // Connects again with the parameters of the first connection. When that fails the status stays
    // bad, so the next statement tries once more.
    PQreset(m_pSpojeni);
    if (PQstatus(m_pSpojeni) != CONNECTION_OK) {
        throw CDatabazovaChyba(
            QStringLiteral("Spojení s databází %1 nelze obnovit: %2")
                .arg(m_strPopis, QString::fromUtf8(PQerrorMessage(m_pSpojeni)).trimmed()),
            CDatabazovaChyba::EDruh::ZtraceneSpojeni);
    }
    // Whatever was read before may have changed meanwhile.
    ZapocitejVraceni();
    Pripoj();
}

// Sends nothing to the server. The shared entry carries the run count, so two statements made from
// the same text count as two runs of it.
std::shared_ptr<CStrojPostgres::SPripraveny> CStrojPostgres::Pripraveny(const QString& strSQL) {
    std::shared_ptr<SPripraveny>& pPripraveny = m_pripravene[strSQL];
    if (pPripraveny != nullptr) {
        return pPripraveny;
    }
    SPrevedenyPrikaz prevedeny = PrevedZastupce(strSQL);
    auto pNovy = std::make_shared<SPripraveny>();
    pNovy->sql = std::move(prevedeny.sql);
    pNovy->nParametru = prevedeny.nParametru;
    // The lookup above has already inserted an empty entry, so the size includes this text: the
    // 256th is still kept, while the 257th is taken out again and returned without a name. The
    // removal ends the life of the reference pPripraveny, which must not be used after it.
    if (m_pripravene.size() > nNejvicePripravenych) {
        m_pripravene.remove(strSQL);
        return pNovy;
    }
    pNovy->jmeno = "tesmar" + QByteArray::number(m_pripravene.size());
    pPripraveny = pNovy;
    return pNovy;
}

std::unique_ptr<CPrikazStroje> CStrojPostgres::Priprav(const QString& strSQL) {
    return std::make_unique<CPrikazPostgres>(*this, Pripraveny(strSQL));
}

// With the counter at 1, the first run goes unnamed, the second prepares the text and executes it
// by name, and the third only executes. After a reconnect the counter is 2 and the text still
// holds 1, so it is prepared once more.
PGresult* CStrojPostgres::Spust(SPripraveny& prikaz, const std::vector<const char*>& hodnoty) {
    // Has to come before the name is decided, because a reconnect in it changes m_nSpojeni.
    ZajistiSpojeni();
    const bool bPojmenovany =
        !prikaz.jmeno.isEmpty() && (prikaz.nBehu > 0 || prikaz.nSpojeni == m_nSpojeni);
    ++prikaz.nBehu;
    PGresult* pVysledek = nullptr;
    if (bPojmenovany) {
        if (prikaz.nSpojeni != m_nSpojeni) {
            pVysledek = PQprepare(m_pSpojeni, prikaz.jmeno.constData(), prikaz.sql.constData(),
                                  prikaz.nParametru, nullptr);
            if (!JeUspech(pVysledek)) {
                Selhani(pVysledek, prikaz.sql);
            }
            PQclear(pVysledek);
            prikaz.nSpojeni = m_nSpojeni;
        }
        // The null lengths and formats mean that the values are zero-terminated text; the final 1
        // asks for binary results.
        pVysledek = PQexecPrepared(m_pSpojeni, prikaz.jmeno.constData(), prikaz.nParametru,
                                   hodnoty.data(), nullptr, nullptr, 1);
    } else {
        pVysledek = PQexecParams(m_pSpojeni, prikaz.sql.constData(), prikaz.nParametru, nullptr,
                                 hodnoty.data(), nullptr, nullptr, 1);
    }
    if (!JeUspech(pVysledek)) {
        Selhani(pVysledek, prikaz.sql);
    }
    Zapocitej(pVysledek);
    return pVysledek;
}

// PQexec accepts several commands in one text, which the calls with parameters do not. It returns
// the result of the last command, so only that one reaches the count of changes.
void CStrojPostgres::ProvedPrimo(const QString& strSQL) {
    ZajistiSpojeni();
    const QByteArray sql = strSQL.toUtf8();
    PGresult* pVysledek = PQexec(m_pSpojeni, sql.constData());
    if (!JeUspech(pVysledek)) {
        Selhani(pVysledek, sql);
    }
    Zapocitej(pVysledek);
    PQclear(pVysledek);
}

void CStrojPostgres::Selhani(PGresult* pVysledek, const QByteArray& sql) {
    const bool bSpojeniTrva = PQstatus(m_pSpojeni) == CONNECTION_OK;
    QString strChyba;
    CDatabazovaChyba::EDruh druh = CDatabazovaChyba::EDruh::Obecna;
    if (pVysledek != nullptr && PQresultErrorField(pVysledek, PG_DIAG_MESSAGE_PRIMARY) != nullptr) {
        strChyba = QString::fromUtf8(PQresultErrorField(pVysledek, PG_DIAG_MESSAGE_PRIMARY));
        const char* szPodrobnosti = PQresultErrorField(pVysledek, PG_DIAG_MESSAGE_DETAIL);
        if (szPodrobnosti != nullptr) {
            strChyba += u' ' + QString::fromUtf8(szPodrobnosti);
        }
        druh = DruhChyby(PQresultErrorField(pVysledek, PG_DIAG_SQLSTATE), bSpojeniTrva);
    } else {
        strChyba = QString::fromUtf8(PQerrorMessage(m_pSpojeni)).trimmed();
        druh = DruhChyby(nullptr, bSpojeniTrva);
    }
    // The texts and the code point into the result, so it is freed only after they have been
    // copied and evaluated. Freeing a null result does nothing.
    PQclear(pVysledek);
    // Both values go into one arg call, so a "%1" inside the message or the SQL is left as it
    // stands.
    throw CDatabazovaChyba(QStringLiteral("%1 (%2)").arg(strChyba, QString::fromUtf8(sql)), druh);
}

// The command tag decides, because PQcmdTuples gives a number for a SELECT as well. "UPDATE 3"
// adds 3, "SELECT 3" adds nothing.
void CStrojPostgres::Zapocitej(PGresult* pVysledek) {
    const QByteArray prikaz(PQcmdStatus(pVysledek));
    if (prikaz.startsWith("INSERT") || prikaz.startsWith("UPDATE") || prikaz.startsWith("DELETE") ||
        prikaz.startsWith("MERGE")) {
        m_nZmen += QByteArray(PQcmdTuples(pVysledek)).toLongLong();
    }
}

CStroj::EStavTransakce CStrojPostgres::StavTransakce() const {
    if (PQstatus(m_pSpojeni) != CONNECTION_OK) {
        return EStavTransakce::Ztracena;
    }
    switch (PQtransactionStatus(m_pSpojeni)) {
    case PQTRANS_INTRANS:
    case PQTRANS_ACTIVE:
        return EStavTransakce::Trva;
    // After a failed statement the server refuses further work until a rollback, so this is kept
    // apart from a transaction that can go on.
    case PQTRANS_INERROR:
        return EStavTransakce::Selhala;
    case PQTRANS_IDLE:
    case PQTRANS_UNKNOWN:
        break;
    }
    return EStavTransakce::Zadna;
}

// An index keeps its texts in the order of the ICU release it was built with; another release
// may order them otherwise, and look-ups through the index then miss rows. The server notes
// the release at the collation, and amcheck, where the administrator has installed it, reads
// every index against its table.
QStringList CStrojPostgres::ZkontrolujIntegritu() {
    QStringList problemy;
    // IS DISTINCT FROM also reports a version that is null on one side only, which a plain <>
    // would pass over.
    const std::unique_ptr<CPrikazStroje> pKolace = Priprav(QStringLiteral(
        "SELECT collname::text, collversion, pg_collation_actual_version(oid) FROM pg_collation "
        "WHERE collname IN (?, ?) AND pg_collation_is_visible(oid) "
        "AND collversion IS DISTINCT FROM pg_collation_actual_version(oid)"));
    QString strObsahu = QString::fromLatin1(szKolaceObsahu);
    // The constant is written as a quoted identifier, while the catalogue holds the bare name.
    strObsahu.remove(u'"');
    pKolace->Svaz({QString::fromLatin1(szKolacePostgres), strObsahu});
    while (pKolace->Krok()) {
        problemy.append(QStringLiteral("Řazení %1 bylo zavedeno ve verzi ICU %2, server má %3: "
                                       "indexy textů je třeba znovu sestavit.")
                            .arg(pKolace->Text(0), pKolace->Text(1), pKolace->Text(2)));
    }
    if (!Hodnota(QStringLiteral("SELECT count(*) FROM pg_extension WHERE extname = 'amcheck'"))
             .toBool()) {
        return problemy;
    }
    // Limited to B-trees, the only kind bt_index_check accepts. For a table that does not exist
    // to_regclass gives null, which matches no index.
    const std::unique_ptr<CPrikazStroje> pIndexy = Priprav(QStringLiteral(
        "SELECT i.indexrelid::regclass::text FROM pg_index i JOIN pg_class c ON c.oid = "
        "i.indexrelid JOIN pg_am a ON a.oid = c.relam WHERE a.amname = 'btree' AND i.indrelid = "
        "to_regclass(?)::oid ORDER BY 1"));
    for (const STabulka& tabulka : PopisTabulek()) {
        pIndexy->Svaz({tabulka.strJmeno.toLower()});
        QStringList indexy;
        while (pIndexy->Krok()) {
            indexy.append(pIndexy->Text(0));
        }
        for (const QString& strIndex : indexy) {
            // bt_index_check reports damage by raising an error, so the exception is the finding
            // and the loop goes on to the next index. A lost connection says nothing about the
            // index and is passed on. The argument true also checks that every row of the table
            // has its entry.
            try {
                Proved(QStringLiteral("SELECT bt_index_check(to_regclass(?)::oid, true)"),
                       {strIndex});
            } catch (const CDatabazovaChyba& chyba) {
                if (chyba.Druh() == CDatabazovaChyba::EDruh::ZtraceneSpojeni) {
                    throw;
                }
                problemy.append(QStringLiteral("Index %1 tabulky %2: %3")
                                    .arg(strIndex, tabulka.strJmeno, chyba.Popis()));
            }
        }
    }
    return problemy;
}

void CStrojPostgres::ObnovIndexy() {
    QString strSQL;
    for (const STabulka& tabulka : PopisTabulek()) {
        strSQL += QStringLiteral("REINDEX TABLE %1; ").arg(tabulka.strJmeno);
    }
    // The indexes are now in the order of the release the server has; the collation is told
    // so. The plain Czech one belongs to the server's owner, who refreshes it once for all
    // databases.
    strSQL += QStringLiteral("ALTER COLLATION %1 REFRESH VERSION").arg(szKolacePostgres);
    // Sent as one text, the commands run as a single transaction when none is open, so a REINDEX
    // that fails also keeps the new version from being recorded.
    ProvedPrimo(strSQL);
}
