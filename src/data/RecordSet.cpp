/*
 * Keeps a scrollable, editable set of rows of one table as a list of row keys and one position in
 * it. Open runs the query for the keys alone; each move then reads the values of one row into the
 * field members through DoFieldExchange, by key or from a batch read ahead. Edit and AddNew
 * snapshot the members, and Update writes the difference or a new row. Deleted rows stay in the
 * list as marks, so positions do not shift. The small exchange classes work by position and depend
 * on the members being visited in the same order every time.
 */
#include "data/RecordSet.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Dialekt.h"
#include "data/DotazNaRadky.h"
#include "data/Stroj.h"

#include <QHash>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace {

// Marks a row of the result that was deleted; no engine hands this row key out itself.
constexpr qint64 nSmazany = std::numeric_limits<qint64>::min();

// Collects the column names without touching the members. Their order becomes the column order of
// the statements, which the positional readers below rely on.
class CJmenaSloupcu : public CFieldExchange {
public:
    void Long(const char* szSloupec, qint32&) override { Pridej(szSloupec); }
    void Text(const char* szSloupec, QString&) override { Pridej(szSloupec); }
    void Bool(const char* szSloupec, bool&) override { Pridej(szSloupec); }
    void Single(const char* szSloupec, float&) override { Pridej(szSloupec); }
    QStringList m_sloupce;

private:
    void Pridej(const char* szSloupec) { m_sloupce.append(QString::fromLatin1(szSloupec)); }
};

// Fills the members from the current row of the single-row statement. That SELECT does not return
// the key, so column 0 is the first field.
class CCteniRadku : public CFieldExchange {
public:
    explicit CCteniRadku(const CPrikazStroje& prikaz)
        : m_prikaz(prikaz) {}
    void Long(const char*, qint32& nHodnota) override {
        nHodnota = static_cast<qint32>(m_prikaz.Cislo(m_nSloupec++));
    }
    void Text(const char*, QString& strHodnota) override {
        strHodnota = m_prikaz.Text(m_nSloupec++);
    }
    void Bool(const char*, bool& bHodnota) override {
        bHodnota = m_prikaz.Cislo(m_nSloupec++) != 0;
    }
    void Single(const char*, float& fHodnota) override {
        fHodnota = static_cast<float>(m_prikaz.Realne(m_nSloupec++));
    }

private:
    const CPrikazStroje& m_prikaz;
    int m_nSloupec = 0;
};

// One value of a row read ahead, in the form its field member takes.
struct SHodnota {
    qint64 nCislo = 0;
    double fRealne = 0;
    QString strText;
};

// Stores the current row of the range statement as values of the batch. The members passed in are
// only a guide to type and order and keep their contents, since the row may lie ahead of the
// position.
class CCteniDoDavky : public CFieldExchange {
public:
    CCteniDoDavky(const CPrikazStroje& prikaz, SHodnota* pHodnoty)
        : m_prikaz(prikaz)
        , m_pHodnoty(pHodnoty) {}
    // Column 0 of the statement is the row key.
    void Long(const char*, qint32&) override { Dalsi().nCislo = m_prikaz.Cislo(m_nSloupec); }
    void Text(const char*, QString&) override { Dalsi().strText = m_prikaz.Text(m_nSloupec); }
    void Bool(const char*, bool&) override { Dalsi().nCislo = m_prikaz.Cislo(m_nSloupec); }
    void Single(const char*, float&) override { Dalsi().fRealne = m_prikaz.Realne(m_nSloupec); }

private:
    // The right side of an assignment is evaluated first, so the column is read before this
    // increment: column 1 goes to value 0, then column 2 to value 1.
    SHodnota& Dalsi() { return m_pHodnoty[m_nSloupec++ - 1]; }
    const CPrikazStroje& m_prikaz;
    SHodnota* m_pHodnoty;
    int m_nSloupec = 1;
};

// Fills the members from one row of the batch; the pointer must stand at that row's first value.
// The conversions match those of CCteniRadku, so both ways of reading give the same result.
class CCteniZDavky : public CFieldExchange {
public:
    explicit CCteniZDavky(const SHodnota* pHodnoty)
        : m_pHodnoty(pHodnoty) {}
    void Long(const char*, qint32& nHodnota) override {
        nHodnota = static_cast<qint32>(m_pHodnoty[m_nSloupec++].nCislo);
    }
    void Text(const char*, QString& strHodnota) override {
        strHodnota = m_pHodnoty[m_nSloupec++].strText;
    }
    void Bool(const char*, bool& bHodnota) override {
        bHodnota = m_pHodnoty[m_nSloupec++].nCislo != 0;
    }
    void Single(const char*, float& fHodnota) override {
        fHodnota = static_cast<float>(m_pHodnoty[m_nSloupec++].fRealne);
    }

private:
    const SHodnota* m_pHodnoty;
    int m_nSloupec = 0;
};

// Takes a snapshot of the members in which item i belongs to column i of the definition; Update
// compares two such lists.
class CUlozeniHodnot : public CFieldExchange {
public:
    void Long(const char*, qint32& nHodnota) override { m_hodnoty.append(nHodnota); }
    void Text(const char*, QString& strHodnota) override { m_hodnoty.append(strHodnota); }
    void Bool(const char*, bool& bHodnota) override { m_hodnoty.append(bHodnota); }
    void Single(const char*, float& fHodnota) override { m_hodnoty.append(fHodnota); }
    QVariantList m_hodnoty;
};

// Puts a snapshot back. It keeps a reference, so the list must outlive it and must come from the
// same set's members.
class CObnoveniHodnot : public CFieldExchange {
public:
    explicit CObnoveniHodnot(const QVariantList& hodnoty)
        : m_hodnoty(hodnoty) {}
    void Long(const char*, qint32& nHodnota) override { nHodnota = Dalsi().toInt(); }
    void Text(const char*, QString& strHodnota) override { strHodnota = Dalsi().toString(); }
    void Bool(const char*, bool& bHodnota) override { bHodnota = Dalsi().toBool(); }
    void Single(const char*, float& fHodnota) override { fHodnota = Dalsi().toFloat(); }

private:
    const QVariant& Dalsi() { return m_hodnoty.at(m_nIndex++); }
    const QVariantList& m_hodnoty;
    qsizetype m_nIndex = 0;
};

// Gives the members the blank values a new row starts from.
class CVyprazdneni : public CFieldExchange {
public:
    void Long(const char*, qint32& nHodnota) override { nHodnota = 0; }
    void Text(const char*, QString& strHodnota) override { strHodnota.clear(); }
    void Bool(const char*, bool& bHodnota) override { bHodnota = false; }
    void Single(const char*, float& fHodnota) override { fHodnota = 0.0f; }
};

// What every set on one table needs and what never changes: the column names and the texts
// of its statements, which name the engine's row key. Made once per table and key, not at
// every opening.
struct SDefinice {
    QStringList sloupce;
    QString strCteni;
    QString strVloz;
    QString strCelaTabulka;
    QString strSmaz;
    QString strRozsah;
    QString strKlic;
};

// Rows read ahead of a forward scan, in one range of identifiers: a scan of a whole table then
// walks it as the engine does, instead of looking up each row.
constexpr qsizetype nNejviceDopredu = 64;
// A scan reads ahead only after this many forward moves with no change to the data between:
// a loop that changes each row it visits reads row by row, as it must to see the changes.
constexpr int nKlidnychPredDavkou = 4;

} // namespace

// State of one set. The definition, query text and parameters survive Close; the rows, the batch
// and the row statements do not.
struct CRecordSet::SStav {
    enum class EUprava { Zadna, Uprava, Novy };

    bool bOtevren = false;
    QString strSQL;
    QVariantList parametry;
    QString strTabulka;
    std::shared_ptr<const SDefinice> pDefinice;
    // Row keys in the order of the query. A deleted row is overwritten with nSmazany instead of
    // being erased, so the positions of the others hold.
    std::vector<qint64> radky;
    // The identifiers ascend, as in a whole table, and none is marked deleted: a row is then
    // found by halving.
    bool bVzestupne = true;
    // Entries of radky that are not marked. At 0 the set reports both BOF and EOF, however many
    // marks it still has.
    qsizetype nZivych = 0;
    // -1 before the first row (BOF), radky.size() after the last (EOF).
    qsizetype nPozice = -1;
    // Prepared by Open, while ctiRozsah and vloz wait for their first use.
    std::unique_ptr<CPrikazStroje> ctiRadek;
    std::unique_ptr<CPrikazStroje> ctiRozsah;
    std::unique_ptr<CPrikazStroje> vloz;
    // The rows read ahead: positions [nDavkaOd, nDavkaOd + davkaRadky.size()), for each the
    // index of its values, or -1 when the table no longer has it; valid while the database
    // has the same count of changes and of rollbacks as when they were read.
    qsizetype nDavkaOd = 0;
    std::vector<qint64> davkaRadky;
    std::vector<int> davkaIndex;
    std::vector<SHodnota> davkaHodnoty;
    qint64 nDavkaZmen = -1;
    quint64 nDavkaVraceni = 0;
    // Moves to the next row (or the one after) since the data last changed or the set jumped,
    // the position last read, and the stamp they were counted at.
    int nKlidnych = 0;
    qsizetype nPosledniCtena = -2;
    qint64 nZmenPriCteni = -1;
    quint64 nVraceniPriCteni = 0;
    EUprava uprava = EUprava::Zadna;
    // The members as they were before Edit or AddNew; meaningful only while uprava is not Zadna.
    QVariantList puvodni;

    qsizetype Konec() const { return static_cast<qsizetype>(radky.size()); }
    const QStringList& Sloupce() const { return pDefinice->sloupce; }
};

namespace {

std::shared_ptr<const SDefinice> Definice(CRecordSet& set, const CDialekt& dialekt) {
    // Shared by all sets. The first set on a table supplies the columns, so any other set on that
    // table must exchange the same columns in the same order.
    static QHash<std::pair<QString, QString>, std::shared_ptr<const SDefinice>> s_definice;
    const QString strTabulka = set.Tabulka();
    const QString strKlic = dialekt.KlicRadku();
    std::shared_ptr<const SDefinice>& pDefinice = s_definice[{strTabulka, strKlic}];
    if (pDefinice == nullptr) {
        CJmenaSloupcu jmena;
        set.VymenPole(jmena);
        auto pNova = std::make_shared<SDefinice>();
        pNova->sloupce = jmena.m_sloupce;
        const QString strSloupce = pNova->sloupce.join(", ");
        pNova->strCteni =
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(strSloupce, strTabulka, strKlic);
        // One placeholder for each column: three columns give "?, ?, ?".
        const QStringList otazniky(pNova->sloupce.size(), QStringLiteral("?"));
        pNova->strVloz = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) %4")
                             .arg(strTabulka, strSloupce, otazniky.join(", "), dialekt.VratKlic());
        // Without an order the engine may walk any index; the whole table comes in the order
        // its rows were added.
        pNova->strCelaTabulka =
            QStringLiteral("SELECT %2 FROM %1 ORDER BY %2").arg(strTabulka, strKlic);
        pNova->strSmaz = QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(strTabulka, strKlic);
        pNova->strRozsah =
            QStringLiteral("SELECT %3, %1 FROM %2 WHERE %3 BETWEEN ? AND ? ORDER BY %3")
                .arg(strSloupce, strTabulka, strKlic);
        pNova->strKlic = strKlic;
        // Stored only when complete: if the exchange throws, the entry stays null and the next
        // call builds it anew.
        pDefinice = std::move(pNova);
    }
    return pDefinice;
}

} // namespace

CRecordSet::CRecordSet(CDatabaze* pDB)
    : m_pDB(pDB)
    , m_pStav(std::make_unique<SStav>()) {}

CRecordSet::~CRecordSet() {
    // A set still open must sign off from the database before its state goes away.
    Close();
}

// Reads all the row keys at once, so the list is fixed at this moment: rows added later by others
// are not in it. Blank text means the whole table. On return the set stands on its first row, or
// at EOF when nothing matched.
void CRecordSet::Open(const QString& strSQL, const QVariantList& parametry) {
    Close();
    if (m_pDB == nullptr || !m_pDB->IsOpen()) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    SStav& stav = *m_pStav;
    // Made on the first opening and kept, since it does not depend on the query.
    if (stav.pDefinice == nullptr) {
        stav.pDefinice = Definice(*this, m_pDB->Dialekt());
        stav.strTabulka = GetDefaultSQL();
    }
    const bool bCelaTabulka = strSQL.trimmed().isEmpty();
    const std::unique_ptr<CPrikazStroje> pDotaz = m_pDB->Priprav(
        bCelaTabulka ? stav.pDefinice->strCelaTabulka
                     : DotazNaRadky(strSQL, stav.strTabulka, stav.pDefinice->strKlic));
    CPrikazStroje& dotaz = *pDotaz;
    dotaz.Svaz(parametry);
    // If an earlier Open failed while reading keys, the set never counted as open and Close
    // returned early, so keys of that attempt may still be here.
    stav.radky.clear();
    bool bVzestupne = true;
    while (dotaz.Krok()) {
        const qint64 nRadek = dotaz.Cislo(0);
        // Strictly ascending, so a repeated key also turns halving off: 3, 5, 9 keeps it on, while
        // 3, 5, 5 or 5, 3 does not.
        bVzestupne = bVzestupne && (stav.radky.empty() || stav.radky.back() < nRadek);
        stav.radky.push_back(nRadek);
    }
    stav.ctiRadek = m_pDB->Priprav(stav.pDefinice->strCteni);
    stav.bVzestupne = bVzestupne;
    stav.nZivych = stav.Konec();
    stav.strSQL = strSQL;
    stav.parametry = parametry;
    stav.bOtevren = true;
    m_pDB->Prihlas(this);
    // One step from before the first row loads the first row; with an empty list it ends at
    // position 0, which is EOF.
    stav.nPozice = -1;
    Krokuj(1);
}

// Does nothing on a closed set, so Open and the destructor can call it without asking. The field
// members keep their last values.
void CRecordSet::Close() {
    SStav& stav = *m_pStav;
    if (!stav.bOtevren) {
        return;
    }
    stav.ctiRadek.reset();
    stav.ctiRozsah.reset();
    stav.vloz.reset();
    stav.davkaRadky.clear();
    stav.davkaIndex.clear();
    stav.davkaHodnoty.clear();
    // Makes the batch invalid for the next opening.
    stav.nDavkaZmen = -1;
    stav.nKlidnych = 0;
    stav.radky.clear();
    stav.nZivych = 0;
    stav.nPozice = -1;
    stav.uprava = SStav::EUprava::Zadna;
    stav.puvodni.clear();
    stav.bOtevren = false;
    if (m_pDB != nullptr) {
        m_pDB->Odhlas(this);
    }
}

bool CRecordSet::IsOpen() const {
    return m_pStav->bOtevren;
}

bool CRecordSet::IsBOF() const {
    const SStav& stav = *m_pStav;
    return !stav.bOtevren || stav.nZivych == 0 || stav.nPozice < 0;
}

bool CRecordSet::IsEOF() const {
    const SStav& stav = *m_pStav;
    return !stav.bOtevren || stav.nZivych == 0 || stav.nPozice >= stav.Konec();
}

void CRecordSet::MoveFirst() {
    VyzadujOtevreni();
    // Starting outside the list and stepping in passes over marked rows at the front.
    m_pStav->nPozice = -1;
    Krokuj(1);
}

void CRecordSet::MoveNext() {
    Krokuj(1);
}

void CRecordSet::MovePrev() {
    Krokuj(-1);
}

void CRecordSet::MoveLast() {
    VyzadujOtevreni();
    // Starts behind the last entry, so that marked rows at the end are passed over.
    m_pStav->nPozice = m_pStav->Konec();
    Krokuj(-1);
}

void CRecordSet::Move(int nRadku) {
    if (nRadku == 0) {
        VyzadujRadek("Move");
        // Pending edits are dropped without restoring the snapshot, as the row is about to be read
        // over the members.
        m_pStav->uprava = SStav::EUprava::Zadna;
        // If the row has gone meanwhile, the set moves on to the next one.
        NactiAktualni(1);
    } else {
        Krokuj(nRadku);
    }
}

// Moves by a number of rows that are not marked; marked ones are passed without counting. A
// pending Edit or AddNew is abandoned.
void CRecordSet::Krokuj(int nKroku) {
    VyzadujOtevreni();
    SStav& stav = *m_pStav;
    stav.uprava = SStav::EUprava::Zadna;
    const int nSmer = nKroku > 0 ? 1 : -1;
    // Widened before taking the absolute value, because the lowest int has no positive counterpart
    // in its own type.
    qint64 nZbyva = qAbs(static_cast<qint64>(nKroku));
    while (nZbyva > 0) {
        stav.nPozice += nSmer;
        if (stav.nPozice < 0 || stav.nPozice >= stav.Konec()) {
            // Stops one place outside the list and reads nothing, so the members still hold the
            // last row read. A further step the same way stays there.
            stav.nPozice = std::clamp<qsizetype>(stav.nPozice, -1, stav.Konec());
            return;
        }
        // With keys 10, mark, 12 and the position on 10, one step forward passes the mark and ends
        // on 12.
        if (stav.radky[stav.nPozice] != nSmazany) {
            --nZbyva;
        }
    }
    NactiAktualni(nSmer);
}

// Reads the row at the position into the field members. A row that another set has deleted
// meanwhile counts as deleted here too, and the move goes on past it.
void CRecordSet::NactiAktualni(int nSmer) {
    SStav& stav = *m_pStav;
    const qint64 nZmen = m_pDB->PocetZmen();
    const quint64 nVraceni = m_pDB->PocetVraceni();
    // A step of two still counts as a quiet scan. Any change or rollback in the database, a move
    // back or a longer jump starts the count again.
    if (nSmer > 0 && nZmen == stav.nZmenPriCteni && nVraceni == stav.nVraceniPriCteni &&
        stav.nPozice > stav.nPosledniCtena && stav.nPozice <= stav.nPosledniCtena + 2) {
        ++stav.nKlidnych;
    } else {
        stav.nKlidnych = 0;
    }
    stav.nPosledniCtena = stav.nPozice;
    stav.nZmenPriCteni = nZmen;
    stav.nVraceniPriCteni = nVraceni;
    const bool bDavkaPlatna = stav.nDavkaZmen == nZmen && stav.nDavkaVraceni == nVraceni;
    while (stav.nPozice >= 0 && stav.nPozice < stav.Konec()) {
        qint64& nRadek = stav.radky[stav.nPozice];
        if (nRadek != nSmazany) {
            const qsizetype nVDavce = stav.nPozice - stav.nDavkaOd;
            // Only a forward move fills a batch; a backward one may still use a batch that is
            // valid.
            if (nSmer > 0 && (!bDavkaPlatna || nVDavce < 0 ||
                              nVDavce >= static_cast<qsizetype>(stav.davkaRadky.size()))) {
                CtiDopredu();
            }
            const qsizetype nIndex = stav.nPozice - stav.nDavkaOd;
            // Checked again because CtiDopredu may have declined or read a new batch. The key
            // comparison guards against a list entry that differs from the one the batch was made
            // for.
            if (stav.nDavkaZmen == nZmen && stav.nDavkaVraceni == nVraceni && nIndex >= 0 &&
                nIndex < static_cast<qsizetype>(stav.davkaRadky.size()) &&
                stav.davkaRadky[nIndex] == nRadek) {
                if (stav.davkaIndex[nIndex] >= 0) {
                    // Values lie row after row: with 5 columns, row 2 of the batch begins at value
                    // 10.
                    CCteniZDavky cteni(&stav.davkaHodnoty[static_cast<std::size_t>(
                        stav.davkaIndex[nIndex] * stav.Sloupce().size())]);
                    DoFieldExchange(cteni);
                    return;
                }
            } else {
                stav.ctiRadek->SvazCislo(1, nRadek);
                if (stav.ctiRadek->Krok()) {
                    CCteniRadku cteni(*stav.ctiRadek);
                    DoFieldExchange(cteni);
                    // The values are already in the members, so the statement need not stay open
                    // on the row.
                    stav.ctiRadek->Reset();
                    return;
                }
            }
            // Reached when the batch or the look-up shows that the row is gone. It is marked like
            // one deleted here, and as the mark is the lowest number the list no longer counts as
            // ascending.
            nRadek = nSmazany;
            --stav.nZivych;
            stav.bVzestupne = false;
        }
        stav.nPozice += nSmer;
    }
}

// Reads ahead from the position when the scan has gone on undisturbed long enough and the
// rows ahead lie in a narrow range of identifiers; otherwise leaves the rows to be read one
// by one.
void CRecordSet::CtiDopredu() {
    SStav& stav = *m_pStav;
    // The old batch is dropped first, so every early return below leaves none and the caller reads
    // by key.
    stav.davkaRadky.clear();
    stav.nDavkaZmen = -1;
    if (stav.nKlidnych < nKlidnychPredDavkou) {
        return;
    }
    // The batch grows with the scan: with the count at 4 it takes 4 rows, after those the count is
    // 8 and it takes 8, then 16, 32 and at most 64.
    const qsizetype nChce = std::min<qsizetype>(nNejviceDopredu, stav.nKlidnych);
    qint64 nPrvni = 0;
    qint64 nPosledni = 0;
    qsizetype nZivych = 0;
    qsizetype nPozice = stav.nPozice;
    for (; nPozice < stav.Konec() && nZivych < nChce; ++nPozice) {
        const qint64 nRadek = stav.radky[nPozice];
        if (nRadek == nSmazany) {
            continue;
        }
        // The range query returns ascending keys, so the stretch must ascend too: from 5, 6, 7, 8,
        // 3 only the first four are taken.
        if (nZivych > 0 && nRadek <= nPosledni) {
            break;
        }
        nPrvni = nZivych == 0 ? nRadek : nPrvni;
        nPosledni = nRadek;
        ++nZivych;
    }
    // The range must not hold many rows foreign to the set. Four keys from 10 to 17 span 7, under
    // the limit of 8, and are read together; from 10 to 18 they are left to single look-ups.
    if (nZivych < nKlidnychPredDavkou || nPosledni - nPrvni >= 2 * nZivych) {
        return;
    }
    const qsizetype nSloupcu = stav.Sloupce().size();
    stav.nDavkaOd = stav.nPozice;
    // Marked rows inside the stretch are copied too, so an offset in the batch equals the offset
    // from nPozice.
    stav.davkaRadky.assign(stav.radky.begin() + stav.nPozice, stav.radky.begin() + nPozice);
    // An entry left at -1 tells NactiAktualni that the table no longer has the row.
    stav.davkaIndex.assign(stav.davkaRadky.size(), -1);
    stav.davkaHodnoty.resize(static_cast<std::size_t>(nZivych * nSloupcu));
    if (stav.ctiRozsah == nullptr) {
        stav.ctiRozsah = m_pDB->Priprav(stav.pDefinice->strRozsah);
    }
    stav.ctiRozsah->Svaz({nPrvni, nPosledni});
    std::size_t nHledany = 0;
    int nNacteno = 0;
    while (stav.ctiRozsah->Krok()) {
        const qint64 nRadek = stav.ctiRozsah->Cislo(0);
        // Walks two ascending lists side by side. For batch 10, mark, 13 and table rows 10, 11,
        // 13, row 11 moves the search past the mark to 13 and is ignored as foreign; row 13 then
        // matches and becomes index 1.
        while (nHledany < stav.davkaRadky.size() &&
               (stav.davkaRadky[nHledany] == nSmazany || stav.davkaRadky[nHledany] < nRadek)) {
            ++nHledany;
        }
        if (nHledany < stav.davkaRadky.size() && stav.davkaRadky[nHledany] == nRadek) {
            CCteniDoDavky cteni(*stav.ctiRozsah,
                                &stav.davkaHodnoty[static_cast<std::size_t>(nNacteno * nSloupcu)]);
            DoFieldExchange(cteni);
            // Rows are numbered as they match, each for a different key, so the count cannot
            // exceed nZivych and the values fit the space reserved.
            stav.davkaIndex[nHledany] = nNacteno++;
        }
    }
    // The stamp is set last, so a batch whose reading threw halfway is never taken for valid.
    stav.nDavkaZmen = m_pDB->PocetZmen();
    stav.nDavkaVraceni = m_pDB->PocetVraceni();
}

// The engine finds the matching rows by its indexes; the set only places them in its own order.
bool CRecordSet::FindFirst(const QString& strKriterium, const QVariantList& parametry) {
    VyzadujOtevreni();
    SStav& stav = *m_pStav;
    const QString& strKlic = stav.pDefinice->strKlic;
    const std::unique_ptr<CPrikazStroje> pDotaz =
        m_pDB->Priprav(QStringLiteral("SELECT %1 FROM %2 WHERE (%3) ORDER BY %1")
                           .arg(strKlic, stav.strTabulka, strKriterium));
    CPrikazStroje& dotaz = *pDotaz;
    dotaz.Svaz(parametry);
    qsizetype nNalezeny = -1;
    if (stav.bVzestupne) {
        // In a set in the order of the identifiers the first match that is in the set is
        // also the first in the set's order.
        while (nNalezeny < 0 && dotaz.Krok()) {
            const qint64 nRadek = dotaz.Cislo(0);
            const auto it = std::lower_bound(stav.radky.begin(), stav.radky.end(), nRadek);
            // A row that matches in the table but is not in the set is passed over, and the next
            // match is tried.
            if (it != stav.radky.end() && *it == nRadek) {
                nNalezeny = it - stav.radky.begin();
            }
        }
        // The loop may stop at the first hit with matches left, so the statement is ended here.
        dotaz.Reset();
    } else {
        // In any other order the first match by key need not be first in the set: with the set 7,
        // 3, 5 and matches 5 and 7, the answer is position 0. All matches are gathered, and since
        // they come sorted each row of the set is looked up by halving.
        std::vector<qint64> shodne;
        while (dotaz.Krok()) {
            shodne.push_back(dotaz.Cislo(0));
        }
        for (qsizetype i = 0; !shodne.empty() && i < stav.Konec(); ++i) {
            if (stav.radky[i] != nSmazany &&
                std::binary_search(shodne.begin(), shodne.end(), stav.radky[i])) {
                nNalezeny = i;
                break;
            }
        }
    }
    if (nNalezeny < 0) {
        return false;
    }
    stav.uprava = SStav::EUprava::Zadna;
    stav.nPozice = nNalezeny;
    // Should the row vanish between the query and this read, the set goes on to the next row still
    // present.
    NactiAktualni(1);
    return true;
}

void CRecordSet::Edit() {
    VyzadujRadek("Edit");
    // A second Edit without Update first puts the old values back, so the snapshot again shows the
    // row as it was read.
    CancelUpdate();
    CUlozeniHodnot ulozeni;
    DoFieldExchange(ulozeni);
    m_pStav->puvodni = ulozeni.m_hodnoty;
    m_pStav->uprava = SStav::EUprava::Uprava;
}

// Needs only an open set, not a current row, so it also works on an empty one. The position stays
// where it is while the new row is filled in.
void CRecordSet::AddNew() {
    VyzadujOtevreni();
    CancelUpdate();
    CUlozeniHodnot ulozeni;
    DoFieldExchange(ulozeni);
    m_pStav->puvodni = ulozeni.m_hodnoty;
    CVyprazdneni vyprazdneni;
    DoFieldExchange(vyprazdneni);
    m_pStav->uprava = SStav::EUprava::Novy;
}

// Writes what Edit or AddNew began. If the write throws, uprava and the snapshot stay, so the
// caller can correct the members and try again or call CancelUpdate.
void CRecordSet::Update() {
    VyzadujOtevreni();
    SStav& stav = *m_pStav;
    CUlozeniHodnot nove;
    DoFieldExchange(nove);
    switch (stav.uprava) {
    case SStav::EUprava::Zadna:
        throw CDatabazovaChyba(QStringLiteral("Update bez Edit nebo AddNew."));
    case SStav::EUprava::Uprava: {
        VyzadujRadek("Update");
        QStringList prirazeni;
        QVariantList hodnoty;
        for (qsizetype i = 0; i < stav.Sloupce().size(); ++i) {
            // Only changed columns are written, so a change another set made to a different column
            // of the row is kept.
            if (nove.m_hodnoty.at(i) != stav.puvodni.at(i)) {
                prirazeni.append(stav.Sloupce().at(i) + QStringLiteral(" = ?"));
                hodnoty.append(nove.m_hodnoty.at(i));
            }
        }
        const qint64 nRadek = stav.radky[stav.nPozice];
        bool bZapsano = false;
        if (prirazeni.isEmpty()) {
            // Nothing to write, but the row must still be there: an edit of a row deleted
            // meanwhile is a failure whatever it changed.
            stav.ctiRadek->SvazCislo(1, nRadek);
            bZapsano = stav.ctiRadek->Krok();
            stav.ctiRadek->Reset();
        } else {
            // The key goes last, to match the placeholder in WHERE.
            hodnoty.append(nRadek);
            // Exactly one changed row proves that the key still exists.
            bZapsano = m_pDB->Proved(
                           QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                               .arg(stav.strTabulka, prirazeni.join(", "), stav.pDefinice->strKlic),
                           hodnoty) == 1;
        }
        if (!bZapsano) {
            throw CDatabazovaChyba(
                QStringLiteral("Upravovaný řádek tabulky %1 už neexistuje.").arg(stav.strTabulka));
        }
        stav.uprava = SStav::EUprava::Zadna;
        break;
    }
    case SStav::EUprava::Novy: {
        if (stav.vloz == nullptr) {
            stav.vloz = m_pDB->Priprav(stav.pDefinice->strVloz);
        }
        stav.vloz->Svaz(nove.m_hodnoty);
        // The statement returns the key of the row it inserted; without a key the set could not
        // find the row again.
        if (!stav.vloz->Krok()) {
            throw CDatabazovaChyba(
                QStringLiteral("Nový řádek tabulky %1 nevrátil svůj klíč.").arg(stav.strTabulka));
        }
        const qint64 nNovy = stav.vloz->Cislo(0);
        stav.vloz->Reset();
        // Asked before the list grows. At EOF of three rows the position is 3, which would become
        // the new row; moving it to 4 keeps the set at EOF.
        const bool bNaKonci = stav.nPozice >= stav.Konec();
        // The new key goes to the end of the list, so halving stays possible only if it is above
        // the last one.
        stav.bVzestupne = stav.bVzestupne && (stav.radky.empty() || stav.radky.back() < nNovy);
        stav.radky.push_back(nNovy);
        ++stav.nZivych;
        if (bNaKonci) {
            stav.nPozice = stav.Konec();
        }
        // The members return to what they held before AddNew; to see the new row the caller has to
        // move to it.
        CObnoveniHodnot obnoveni(stav.puvodni);
        DoFieldExchange(obnoveni);
        stav.uprava = SStav::EUprava::Zadna;
        break;
    }
    }
}

// Does nothing when no edit is pending, so Edit, AddNew and Delete call it freely.
void CRecordSet::CancelUpdate() {
    SStav& stav = *m_pStav;
    if (stav.uprava == SStav::EUprava::Zadna) {
        return;
    }
    CObnoveniHodnot obnoveni(stav.puvodni);
    DoFieldExchange(obnoveni);
    stav.uprava = SStav::EUprava::Zadna;
}

// The position stays on the marked row: the set is then on no row, Edit or another Delete throws,
// and MoveNext goes to the following row. The members still show the deleted values.
void CRecordSet::Delete() {
    VyzadujRadek("Delete");
    CancelUpdate();
    SStav& stav = *m_pStav;
    qint64& nRadek = stav.radky[stav.nPozice];
    if (m_pDB->Proved(stav.pDefinice->strSmaz, {nRadek}) != 1) {
        throw CDatabazovaChyba(
            QStringLiteral("Mazaný řádek tabulky %1 už neexistuje.").arg(stav.strTabulka));
    }
    // Marked only after the database confirmed the deletion, so a failure leaves the list as it
    // was.
    nRadek = nSmazany;
    --stav.nZivych;
    stav.bVzestupne = false;
}

void CRecordSet::Requery() {
    VyzadujOtevreni();
    // Copies, since Open takes references and assigns to these same two members. The new run
    // stands on the first row, not on the one held before.
    const QString strSQL = m_pStav->strSQL;
    const QVariantList parametry = m_pStav->parametry;
    Open(strSQL, parametry);
}

// Stricter than being neither at BOF nor at EOF: a position on a row just deleted lies inside the
// list and still gives false.
bool CRecordSet::NaRadku() const {
    const SStav& stav = *m_pStav;
    return stav.bOtevren && stav.nPozice >= 0 && stav.nPozice < stav.Konec() &&
           stav.radky[stav.nPozice] != nSmazany;
}

void CRecordSet::VyzadujRadek(const char* szOperace) const {
    // Asked first, so that a closed set gets its own message.
    VyzadujOtevreni();
    if (!NaRadku()) {
        throw CDatabazovaChyba(QStringLiteral("%1: sada záznamů %2 nestojí na žádném řádku.")
                                   .arg(QString::fromLatin1(szOperace), m_pStav->strTabulka));
    }
}

void CRecordSet::VyzadujOtevreni() const {
    if (!m_pStav->bOtevren) {
        // Takes the table name from GetDefaultSQL, because strTabulka is empty until the first
        // Open.
        throw CDatabazovaChyba(
            QStringLiteral("Sada záznamů %1 není otevřena.").arg(GetDefaultSQL()));
    }
}
