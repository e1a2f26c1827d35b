#include "data/RecordSet.h"

#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Prikaz.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <sqlite3.h>
#include <vector>

namespace {

// Marks a row of the result that was deleted; SQLite never hands this identifier out itself.
constexpr qint64 nSmazany = std::numeric_limits<qint64>::min();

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

class CCteniRadku : public CFieldExchange {
public:
    explicit CCteniRadku(const CPrikaz& prikaz)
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
    const CPrikaz& m_prikaz;
    int m_nSloupec = 0;
};

class CUlozeniHodnot : public CFieldExchange {
public:
    void Long(const char*, qint32& nHodnota) override { m_hodnoty.append(nHodnota); }
    void Text(const char*, QString& strHodnota) override { m_hodnoty.append(strHodnota); }
    void Bool(const char*, bool& bHodnota) override { m_hodnoty.append(bHodnota); }
    void Single(const char*, float& fHodnota) override { m_hodnoty.append(fHodnota); }
    QVariantList m_hodnoty;
};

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

class CVyprazdneni : public CFieldExchange {
public:
    void Long(const char*, qint32& nHodnota) override { nHodnota = 0; }
    void Text(const char*, QString& strHodnota) override { strHodnota.clear(); }
    void Bool(const char*, bool& bHodnota) override { bHodnota = false; }
    void Single(const char*, float& fHodnota) override { fHodnota = 0.0f; }
};

bool JeZnakSlova(QChar ch) {
    return ch.isLetterOrNumber() || ch == '_';
}

// The position of the FROM that ends the select list: outside quotes and parentheses.
qsizetype NajdiFrom(const QString& strSQL, qsizetype nOd) {
    int nHloubka = 0;
    QChar chUvozovka;
    for (qsizetype i = nOd; i < strSQL.size(); ++i) {
        const QChar ch = strSQL.at(i);
        if (!chUvozovka.isNull()) {
            if (ch == chUvozovka) {
                chUvozovka = QChar();
            }
        } else if (ch == '\'' || ch == '"' || ch == '`') {
            chUvozovka = ch;
        } else if (ch == '[') {
            chUvozovka = ']';
        } else if (ch == '(') {
            ++nHloubka;
        } else if (ch == ')') {
            --nHloubka;
        } else if (nHloubka == 0 &&
                   QStringView(strSQL).mid(i, 4).compare(u"FROM", Qt::CaseInsensitive) == 0 &&
                   (i == 0 || !JeZnakSlova(strSQL.at(i - 1))) &&
                   (i + 4 >= strSQL.size() || !JeZnakSlova(strSQL.at(i + 4)))) {
            return i;
        }
    }
    return -1;
}

// The set's SQL with its select list replaced by the table's row identifier: the set keeps
// only those and reads each row when it gets there.
QString DotazNaRadky(const QString& strSQL, const QString& strTabulka) {
    static const QRegularExpression zacatek(QStringLiteral("^\\s*SELECT\\s+(DISTINCT\\s+)?"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch shoda = zacatek.match(strSQL);
    const qsizetype nFrom = shoda.hasMatch() ? NajdiFrom(strSQL, shoda.capturedEnd()) : -1;
    if (nFrom < 0) {
        throw CDatabazovaChyba(QStringLiteral("Sada záznamů nerozumí dotazu (%1).").arg(strSQL));
    }
    const QString strSeznam =
        strSQL.mid(shoda.capturedEnd(), nFrom - shoda.capturedEnd()).trimmed();
    QString strRadek;
    if (strSeznam == QLatin1String("*")) {
        strRadek = strTabulka + QStringLiteral(".rowid");
    } else if (strSeznam.endsWith(QLatin1String(".*")) &&
               !strSeznam.contains(QRegularExpression(QStringLiteral("[\\s,()]")))) {
        strRadek = strSeznam.chopped(1) + QStringLiteral("rowid");
    } else {
        throw CDatabazovaChyba(
            QStringLiteral("Sada záznamů vybírá celé řádky své tabulky (%1).").arg(strSQL));
    }
    return shoda.captured(0) + strRadek + ' ' + strSQL.mid(nFrom);
}

} // namespace

struct CRecordSet::SStav {
    enum class EUprava { Zadna, Uprava, Novy };

    bool bOtevren = false;
    QString strSQL;
    QVariantList parametry;
    QString strTabulka;
    QStringList sloupce;
    std::vector<qint64> radky;
    qsizetype nZivych = 0;
    // -1 before the first row (BOF), radky.size() after the last (EOF).
    qsizetype nPozice = -1;
    CPrikaz ctiRadek;
    CPrikaz vloz;
    EUprava uprava = EUprava::Zadna;
    QVariantList puvodni;

    qsizetype Konec() const { return static_cast<qsizetype>(radky.size()); }
};

CRecordSet::CRecordSet(CDatabaze* pDB)
    : m_pDB(pDB)
    , m_pStav(std::make_unique<SStav>()) {}

CRecordSet::~CRecordSet() {
    Close();
}

void CRecordSet::Open(const QString& strSQL, const QVariantList& parametry) {
    Close();
    if (m_pDB == nullptr || !m_pDB->IsOpen()) {
        throw CDatabazovaChyba(QStringLiteral("Databáze není otevřena."));
    }
    SStav& stav = *m_pStav;
    stav.strTabulka = GetDefaultSQL();
    CJmenaSloupcu jmena;
    DoFieldExchange(jmena);
    stav.sloupce = jmena.m_sloupce;

    // Without an order the engine may walk any index; the whole table comes in the order
    // its rows were added.
    CPrikaz dotaz(m_pDB->Handle(),
                  strSQL.trimmed().isEmpty()
                      ? QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(stav.strTabulka)
                      : DotazNaRadky(strSQL, stav.strTabulka));
    dotaz.Svaz(parametry);
    std::vector<qint64> radky;
    while (dotaz.Krok()) {
        radky.push_back(dotaz.Cislo(0));
    }
    stav.ctiRadek = CPrikaz(m_pDB->Handle(), QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?")
                                                 .arg(stav.sloupce.join(", "), stav.strTabulka));
    stav.radky = std::move(radky);
    stav.nZivych = stav.Konec();
    stav.strSQL = strSQL;
    stav.parametry = parametry;
    stav.bOtevren = true;
    m_pDB->Prihlas(this);
    stav.nPozice = -1;
    Krokuj(1);
}

void CRecordSet::Close() {
    SStav& stav = *m_pStav;
    if (!stav.bOtevren) {
        return;
    }
    stav.ctiRadek.Uvolni();
    stav.vloz.Uvolni();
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
    m_pStav->nPozice = m_pStav->Konec();
    Krokuj(-1);
}

void CRecordSet::Move(int nRadku) {
    if (nRadku == 0) {
        VyzadujRadek("Move");
        m_pStav->uprava = SStav::EUprava::Zadna;
        NactiAktualni(1);
    } else {
        Krokuj(nRadku);
    }
}

void CRecordSet::Krokuj(int nKroku) {
    VyzadujOtevreni();
    SStav& stav = *m_pStav;
    stav.uprava = SStav::EUprava::Zadna;
    const int nSmer = nKroku > 0 ? 1 : -1;
    qint64 nZbyva = qAbs(static_cast<qint64>(nKroku));
    while (nZbyva > 0) {
        stav.nPozice += nSmer;
        if (stav.nPozice < 0 || stav.nPozice >= stav.Konec()) {
            stav.nPozice = std::clamp<qsizetype>(stav.nPozice, -1, stav.Konec());
            return;
        }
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
    while (stav.nPozice >= 0 && stav.nPozice < stav.Konec()) {
        qint64& nRadek = stav.radky[stav.nPozice];
        if (nRadek != nSmazany) {
            stav.ctiRadek.SvazCislo(nRadek);
            if (stav.ctiRadek.Krok()) {
                CCteniRadku cteni(stav.ctiRadek);
                DoFieldExchange(cteni);
                stav.ctiRadek.Reset();
                return;
            }
            nRadek = nSmazany;
            --stav.nZivych;
        }
        stav.nPozice += nSmer;
    }
}

bool CRecordSet::FindFirst(const QString& strKriterium, const QVariantList& parametry) {
    VyzadujOtevreni();
    SStav& stav = *m_pStav;
    CPrikaz dotaz(m_pDB->Handle(), QStringLiteral("SELECT rowid FROM %1 WHERE (%2) ORDER BY rowid")
                                       .arg(stav.strTabulka, strKriterium));
    dotaz.Svaz(parametry);
    std::vector<qint64> shodne;
    while (dotaz.Krok()) {
        shodne.push_back(dotaz.Cislo(0));
    }
    if (shodne.empty()) {
        return false;
    }
    for (qsizetype i = 0; i < stav.Konec(); ++i) {
        if (stav.radky[i] != nSmazany &&
            std::binary_search(shodne.begin(), shodne.end(), stav.radky[i])) {
            stav.uprava = SStav::EUprava::Zadna;
            stav.nPozice = i;
            NactiAktualni(1);
            return true;
        }
    }
    return false;
}

void CRecordSet::Edit() {
    VyzadujRadek("Edit");
    CancelUpdate();
    CUlozeniHodnot ulozeni;
    DoFieldExchange(ulozeni);
    m_pStav->puvodni = ulozeni.m_hodnoty;
    m_pStav->uprava = SStav::EUprava::Uprava;
}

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
        for (qsizetype i = 0; i < stav.sloupce.size(); ++i) {
            if (nove.m_hodnoty.at(i) != stav.puvodni.at(i)) {
                prirazeni.append(stav.sloupce.at(i) + QStringLiteral(" = ?"));
                hodnoty.append(nove.m_hodnoty.at(i));
            }
        }
        if (!prirazeni.isEmpty()) {
            hodnoty.append(stav.radky[stav.nPozice]);
            CPrikaz zmena(m_pDB->Handle(), QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                               .arg(stav.strTabulka, prirazeni.join(", ")));
            if (zmena.Proved(hodnoty) != 1) {
                throw CDatabazovaChyba(QStringLiteral("Upravovaný řádek tabulky %1 už neexistuje.")
                                           .arg(stav.strTabulka));
            }
        }
        stav.uprava = SStav::EUprava::Zadna;
        break;
    }
    case SStav::EUprava::Novy: {
        if (!stav.vloz.JePripraven()) {
            const QStringList otazniky(stav.sloupce.size(), QStringLiteral("?"));
            stav.vloz = CPrikaz(m_pDB->Handle(), QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                     .arg(stav.strTabulka, stav.sloupce.join(", "),
                                                          otazniky.join(", ")));
        }
        stav.vloz.Proved(nove.m_hodnoty);
        const bool bNaKonci = stav.nPozice >= stav.Konec();
        stav.radky.push_back(sqlite3_last_insert_rowid(m_pDB->Handle()));
        ++stav.nZivych;
        if (bNaKonci) {
            stav.nPozice = stav.Konec();
        }
        CObnoveniHodnot obnoveni(stav.puvodni);
        DoFieldExchange(obnoveni);
        stav.uprava = SStav::EUprava::Zadna;
        break;
    }
    }
}

void CRecordSet::CancelUpdate() {
    SStav& stav = *m_pStav;
    if (stav.uprava == SStav::EUprava::Zadna) {
        return;
    }
    CObnoveniHodnot obnoveni(stav.puvodni);
    DoFieldExchange(obnoveni);
    stav.uprava = SStav::EUprava::Zadna;
}

void CRecordSet::Delete() {
    VyzadujRadek("Delete");
    CancelUpdate();
    SStav& stav = *m_pStav;
    qint64& nRadek = stav.radky[stav.nPozice];
    CPrikaz smazani(m_pDB->Handle(),
                    QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(stav.strTabulka));
    if (smazani.Proved({nRadek}) != 1) {
        throw CDatabazovaChyba(
            QStringLiteral("Mazaný řádek tabulky %1 už neexistuje.").arg(stav.strTabulka));
    }
    nRadek = nSmazany;
    --stav.nZivych;
}

void CRecordSet::Requery() {
    VyzadujOtevreni();
    const QString strSQL = m_pStav->strSQL;
    const QVariantList parametry = m_pStav->parametry;
    Open(strSQL, parametry);
}

bool CRecordSet::NaRadku() const {
    const SStav& stav = *m_pStav;
    return stav.bOtevren && stav.nPozice >= 0 && stav.nPozice < stav.Konec() &&
           stav.radky[stav.nPozice] != nSmazany;
}

void CRecordSet::VyzadujRadek(const char* szOperace) const {
    VyzadujOtevreni();
    if (!NaRadku()) {
        throw CDatabazovaChyba(QStringLiteral("%1: sada záznamů %2 nestojí na žádném řádku.")
                                   .arg(QString::fromLatin1(szOperace), m_pStav->strTabulka));
    }
}

void CRecordSet::VyzadujOtevreni() const {
    if (!m_pStav->bOtevren) {
        throw CDatabazovaChyba(
            QStringLiteral("Sada záznamů %1 není otevřena.").arg(GetDefaultSQL()));
    }
}
