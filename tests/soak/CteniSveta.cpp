/*
 * Reads the library's files back into plain data and names the first place where they differ from
 * the model. PrectiSvet gathers the database, the settings and, on request, the database inside
 * the backup file, which it first restores into a temporary file. What cannot be read becomes a
 * text in the result, and RozdilSveta reports that text before comparing anything. A backup that
 * was not asked for and one that is missing are kept apart, because only the second can be a
 * difference.
 */
#include "soak/CteniSveta.h"

#include "backup/CestyZalohy.h"
#include "backup/CteniZalohy.h"
#include "backup/Soubor.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "settings/Nastaveni.h"
#include "soak/SberZprav.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <type_traits>
#include <vector>

namespace {

// Reads one table by its column names, in the row's order, into the map by key. The rows come
// in the table's own order and are sorted here: an ORDER BY would read each row through its
// index, several times slower.
template <class TRadek, class TKlic>
void PrectiTabulku(CDatabaze& db, std::map<TKlic, TRadek>& radky, QString& strDvojity) {
    QStringList sloupce;
    TRadek vzor;
    // The same Sloupce call lists the columns here and fills the row below, so the position in the
    // SELECT and the counter nSloupec agree by construction.
    TRadek::Sloupce(vzor, [&sloupce](const char* szSloupec, const auto&) {
        sloupce.append(QString::fromLatin1(szSloupec));
    });
    const std::unique_ptr<CPrikazStroje> pPrikazPrikaz = db.Priprav(
        QStringLiteral("SELECT %1 FROM %2")
            .arg(sloupce.join(QStringLiteral(", ")), QString::fromLatin1(TRadek::szTabulka)));
    CPrikazStroje& prikaz = *pPrikazPrikaz;
    prikaz.Svaz({});
    std::vector<TRadek> precteno;
    while (prikaz.Krok()) {
        // The reference holds only until the next emplace_back, which may move the rows; it is not
        // used past this turn of the loop.
        TRadek& radek = precteno.emplace_back();
        int nSloupec = 0;
        // The type of each field decides how its column is read. bool has its own branch so that
        // any nonzero number counts as true; the last branch converts a whole number to the
        // field's type.
        TRadek::Sloupce(radek, [&prikaz, &nSloupec](const char*, auto& hodnota) {
            using T = std::decay_t<decltype(hodnota)>;
            if constexpr (std::is_same_v<T, QString>) {
                hodnota = prikaz.Text(nSloupec);
            } else if constexpr (std::is_same_v<T, float>) {
                hodnota = float(prikaz.Realne(nSloupec));
            } else if constexpr (std::is_same_v<T, bool>) {
                hodnota = prikaz.Cislo(nSloupec) != 0;
            } else {
                hodnota = T(prikaz.Cislo(nSloupec));
            }
            ++nSloupec;
        });
    }
    std::sort(precteno.begin(), precteno.end(),
              [](const TRadek& a, const TRadek& b) { return a.Klic() < b.Klic(); });
    // Expects radky to be empty at the start, as the callers pass it. With keys 3, 5, 5, 8 the
    // second 5 is not greater than the last key, so it is reported and skipped, and the map ends
    // with 3, 5 and 8. Which of two equal rows stays is not determined, because std::sort does not
    // keep their order.
    for (TRadek& radek : precteno) {
        // In key order each row goes to the end; a key equal to the last one is a second row.
        if (!radky.empty() && !(radky.rbegin()->first < radek.Klic())) {
            // The text is shared by all the tables of one database, so the first duplicate found
            // stays and later ones do not overwrite it.
            if (strDvojity.isEmpty()) {
                strDvojity = QStringLiteral("%1: dva řádky se stejným klíčem")
                                 .arg(QString::fromLatin1(TRadek::szTabulka));
            }
            continue;
        }
        // The hint is always right for sorted rows, which makes each insertion constant in time
        // instead of a search.
        radky.emplace_hint(radky.end(), radek.Klic(), std::move(radek));
    }
}

} // namespace

SDataKnihovny PrectiDatabazi(CDatabaze& db) {
    SDataKnihovny data;
    PrectiTabulku(db, data.knihy, data.strDvojity);
    PrectiTabulku(db, data.klienti, data.strDvojity);
    PrectiTabulku(db, data.kategorie, data.strDvojity);
    PrectiTabulku(db, data.vypujcky, data.strDvojity);
    PrectiTabulku(db, data.vraceni, data.strDvojity);
    // The counters are read through a map like the other tables, then must come to exactly one
    // row. With none, data.ids keeps its defaults and the text says 0 rows; a duplicate already
    // noted is not replaced.
    std::map<int, SRadekIds> ids;
    PrectiTabulku(db, ids, data.strDvojity);
    if (ids.size() == 1) {
        data.ids = ids.begin()->second;
    } else if (data.strDvojity.isEmpty()) {
        data.strDvojity = QStringLiteral("IDS: %1 řádků místo jednoho").arg(ids.size());
    }
    return data;
}

SSvet PrectiSvet(CDatabaze& db, bool bZaloha, const QString& strPracovni) {
    SSvet svet;
    svet.data = PrectiDatabazi(db);
    CNastaveni nastaveni;
    if (!nastaveni.Nacti()) {
        // Reading goes on after this, and a failure of the backup below would replace the text.
        svet.strChyba = QStringLiteral("soubor nastavení nelze přečíst");
    }
    svet.nastaveni = {nastaveni.nTiskPujcky, nastaveni.nTiskVraceni, nastaveni.bNeomezovat != 0,
                      nastaveni.nDnuVypujcky, nastaveni.bCteckaKodu != 0};
    if (!bZaloha) {
        return svet;
    }
    // Set before the file is looked for: true with an empty zaloha means that the file is missing,
    // which RozdilSveta compares with what the model expects.
    svet.bZalohaPrectena = true;
    if (!QFileInfo::exists(VychoziZaloha())) {
        return svet;
    }
    // The reader's messages belong to this check, not to an operation.
    QList<int> zpravy;
    // Has to exist while Cti runs, since the first message it gathers goes into the error text.
    const CSberZprav sber(zpravy);
    const QString strObnovena = QDir(strPracovni).filePath(QStringLiteral("kontrola-zalohy.mdb"));
    // A check killed halfway can leave its copy behind, and this one must not start from it.
    QFile::remove(strObnovena);
    CSoubor vystup;
    if (!vystup.Vytvor(strObnovena) || !CCteniZalohy().Cti(VychoziZaloha(), vystup)) {
        svet.strChyba = QStringLiteral("záložní soubor nelze přečíst (zprávy %1)")
                            .arg(zpravy.isEmpty() ? 0 : zpravy.first());
    } else {
        try {
            // Declared inside the try block so that it is destroyed before its file is removed
            // below.
            CDatabaze zaloha;
            zaloha.Open(strObnovena);
            svet.zaloha = PrectiDatabazi(zaloha);
        } catch (const CDatabazovaChyba& chyba) {
            svet.strChyba = QStringLiteral("databázi ze zálohy nelze otevřít: %1")
                                .arg(QString::fromUtf8(chyba.what()));
        }
    }
    QFile::remove(strObnovena);
    QFile::remove(strObnovena + QStringLiteral("-journal"));
    return svet;
}

QString RozdilSveta(const SStavKnihovny& model, const SSvet& svet) {
    if (!svet.strChyba.isEmpty()) {
        return svet.strChyba;
    }
    if (QString strRozdil = PrvniRozdil(model.data, svet.data); !strRozdil.isEmpty()) {
        return strRozdil;
    }
    if (QString strRozdil = PrvniRozdil(model.nastaveni, svet.nastaveni); !strRozdil.isEmpty()) {
        return strRozdil;
    }
    if (!svet.bZalohaPrectena) {
        return {};
    }
    // Both missing is agreement. If just one is there, the text says which side lacks it: a model
    // with a backup and no file gives "soubor chybí", the reverse a file that should not have been
    // created.
    if (!model.zaloha || !svet.zaloha) {
        return model.zaloha.operator bool() == svet.zaloha.has_value()
                   ? QString()
                   : (model.zaloha ? QStringLiteral("záloha: soubor chybí")
                                   : QStringLiteral("záloha: soubor, který neměl vzniknout"));
    }
    const QString strRozdil = PrvniRozdil(*model.zaloha, *svet.zaloha);
    return strRozdil.isEmpty() ? QString() : QStringLiteral("záloha: ") + strRozdil;
}
