/*
 * Works out what the library should look like after each operation, which messages it should show
 * and how many writes it should take. Proved records the operation's day, makes a fresh write
 * counter and passes both to the one handler for the kind of operation. A handler runs its checks
 * against m_stav first, then sets nCasti, and changes the state only as far as the counter allows.
 * Three maps from folded text to row id repeat the codes and names held in m_stav, so a step that
 * changes a code or name must change the map with it, and replacing the whole data needs
 * Preindexuj.
 */
#include "soak/ModelKnihovny.h"

#include "common/Datum.h"

#include <algorithm>

namespace {

// A book's catalogue values as the correction form loads them: an optional value whose flag
// is off counts as not given.
SHodnotyKnihy Nactene(const SRadekKnihy& k) {
    SHodnotyKnihy h;
    h.strKod = k.strKod;
    h.nPrirustek = k.nPrirustek;
    h.nDatum = k.nDatumPorizeni;
    h.strNazev = k.strNazev;
    h.strAutor = k.strAutor;
    h.nIdKategorie = k.nIdKategorie;
    h.fCena = k.fCena;
    h.bIsVydavatel = k.bIsVydavatel;
    h.bIsRok = k.bIsRokVydani;
    h.bIsStrany = k.bIsPocetStran;
    h.bIsAnotace = k.bIsAnotace;
    h.bIsSlova = k.bIsKlicoveSlovo;
    // A row may still hold contents behind a flag that is off. They are replaced by an empty text
    // or -1 here, or the comparison in BezZmeny would see them: a year of 1987 with its flag off
    // loads as -1.
    h.strVydavatel = k.bIsVydavatel ? k.strVydavatel : QString();
    h.nRok = k.bIsRokVydani ? k.nRokVydani : -1;
    h.nStrany = k.bIsPocetStran ? k.nPocetStran : -1;
    h.strAnotace = k.bIsAnotace ? k.strAnotace : QString();
    h.strSlova = k.bIsKlicoveSlovo ? k.strKlicovaSlova : QString();
    return h;
}

// Nothing to save: the texts equal exactly, the numbers by value.
bool BezZmeny(const SHodnotyKnihy& a, const SHodnotyKnihy& b) {
    // The presence flags are left out of the comparison, so a publisher flagged as given but empty
    // equals one not given, and such a difference alone causes no write.
    return a.strAnotace == b.strAnotace && a.strAutor == b.strAutor && a.strSlova == b.strSlova &&
           a.strKod == b.strKod && a.strNazev == b.strNazev && a.strVydavatel == b.strVydavatel &&
           a.fCena == b.fCena && a.nDatum == b.nDatum && a.nIdKategorie == b.nIdKategorie &&
           a.nStrany == b.nStrany && a.nPrirustek == b.nPrirustek && a.nRok == b.nRok;
}

// The presence of a client's optional values: a text when it is not empty, the birth date
// when its text is a valid date; none of them while the switch is off.
struct SPritomnost {
    bool bDoklad;
    bool bAdresa;
    bool bFunkce;
    bool bNarozeni;
    // The row's extended flag follows from the values and not from the switch: a switch turned on
    // with nothing usable filled in gives false.
    bool Rozsirene() const { return bDoklad || bAdresa || bFunkce || bNarozeni; }
};
SPritomnost Pritomnost(const SUdajeKlienta& u) {
    // Each value depends on the switch as well, so turning it off makes them all absent whatever
    // the texts hold.
    return {u.bRozsirene && !u.strDoklad.isEmpty(), u.bRozsirene && !u.strAdresa.isEmpty(),
            u.bRozsirene && !u.strFunkce.isEmpty(),
            u.bRozsirene && !u.strNarozeni.isEmpty() && u.narozeni.isValid()};
}

} // namespace

// Lets the first nCasti writes of an operation happen.
struct CModelKnihovny::SKrok {
    // A negative number sets no limit.
    int nCasti;
    int nProvedeno = 0;
    bool Dalsi() {
        // With nCasti 2 the first two calls return true and the third false; with 0 the first is
        // already refused. A refusal is not counted, so all later calls are refused too.
        if (nCasti >= 0 && nProvedeno >= nCasti) {
            return false;
        }
        ++nProvedeno;
        return true;
    }
};

CModelKnihovny::CModelKnihovny() = default;

CModelKnihovny::CModelKnihovny(const SStavKnihovny& stav)
    : m_stav(stav) {
    // The maps are not part of the state passed in, and no look-up by code or name works until
    // they are built from it.
    Preindexuj();
}

QString CModelKnihovny::KlicTextu(const QString& str) {
    // Every map key has to pass through here, both when stored and when looked up; \"AB-1\" and
    // \"ab-1\" then meet in one key.
    return str.toCaseFolded();
}

void CModelKnihovny::Preindexuj() {
    // Keys left from the former data could name ids that no longer exist, and the look-ups would
    // then throw in at().
    m_kodyKnih.clear();
    m_kodyKlientu.clear();
    m_nazvyKategorii.clear();
    for (const auto& [nId, kniha] : m_stav.data.knihy) {
        // Discarded books are indexed as well, and so are removed clients and categories below:
        // their codes and names stay taken.
        m_kodyKnih[KlicTextu(kniha.strKod)] = nId;
    }
    for (const auto& [nId, klient] : m_stav.data.klienti) {
        m_kodyKlientu[KlicTextu(klient.strKod)] = nId;
    }
    for (const auto& [nId, kategorie] : m_stav.data.kategorie) {
        m_nazvyKategorii[KlicTextu(kategorie.strNazev)] = nId;
    }
}

const SRadekKnihy* CModelKnihovny::KnihaPodleKodu(const QString& strKod, bool bVyrazena) const {
    const auto it = m_kodyKnih.find(KlicTextu(strKod));
    if (it == m_kodyKnih.end()) {
        return nullptr;
    }
    // at() relies on the map naming existing rows only, which is why VymazKnihu drops the key
    // together with the row.
    const SRadekKnihy& kniha = m_stav.data.knihy.at(it->second);
    // A book found on the other side of the discard flag gives nullptr just like an unknown code,
    // so callers report both with the same message.
    return kniha.bVyrazeno == bVyrazena ? &kniha : nullptr;
}

const SRadekKlienta* CModelKnihovny::KlientPodleKodu(const QString& strKod) const {
    // Removed clients are found too; a caller that needs an active one must test bUkazovat itself.
    const auto it = m_kodyKlientu.find(KlicTextu(strKod));
    return it == m_kodyKlientu.end() ? nullptr : &m_stav.data.klienti.at(it->second);
}

const SRadekKategorie* CModelKnihovny::KategoriePodleNazvu(const QString& strNazev) const {
    // As with clients, a removed category is returned, and the caller tells it apart by bUkazovat.
    const auto it = m_nazvyKategorii.find(KlicTextu(strNazev));
    return it == m_nazvyKategorii.end() ? nullptr : &m_stav.data.kategorie.at(it->second);
}

const SRadekKnihy* CModelKnihovny::KnihaPodlePrirustku(qint32 nPrirustek) const {
    // Accession numbers have no map, so the rows are searched one by one, discarded books
    // included.
    for (const auto& [nId, kniha] : m_stav.data.knihy) {
        if (kniha.nPrirustek == nPrirustek) {
            return &kniha;
        }
    }
    return nullptr;
}

const SRadekVypujcky* CModelKnihovny::OtevrenaVypujcka(const SRadekKnihy& kniha) const {
    if (!kniha.bVypujceno) {
        return nullptr;
    }
    // One loan number can cover several books, so a loan row is keyed by the number and the book
    // together.
    const auto it = m_stav.data.vypujcky.find({kniha.nIdVypujcky, kniha.nIdKnihy});
    return it == m_stav.data.vypujcky.end() || it->second.bVraceno ? nullptr : &it->second;
}

bool CModelKnihovny::AktivniKategorie(qint32 nIdKategorie) const {
    // Stricter than the contains() checks of the other operations: a removed category still has
    // its row and passes those, but fails here.
    const auto it = m_stav.data.kategorie.find(nIdKategorie);
    return it != m_stav.data.kategorie.end() && it->second.bUkazovat;
}

int CModelKnihovny::Duplicita(qint32 nIdKnihy, const QString& strKod, qint32 nPrirustek,
                              bool bKontrolaPrirustku) const {
    // The code is checked before the accession number, so when both are taken only the code is
    // reported. A book's own code does not count against it; a new book passes -1 as its id.
    if (const auto it = m_kodyKnih.find(KlicTextu(strKod));
        it != m_kodyKnih.end() && it->second != nIdKnihy) {
        // The odd number of each pair means that the other book is discarded, the even one that it
        // is in stock.
        return m_stav.data.knihy.at(it->second).bVyrazeno ? 35 : 36;
    }
    if (bKontrolaPrirustku) {
        // The book being corrected is not left out of this search, so the caller must ask for the
        // check only when the number has changed.
        if (const SRadekKnihy* pJina = KnihaPodlePrirustku(nPrirustek)) {
            return pJina->bVyrazeno ? 37 : 38;
        }
    }
    return 0;
}

void CModelKnihovny::Zapis(SRadekKnihy& kniha, const SHodnotyKnihy& h) {
    // The old key is computed from the code still in the row, so it has to go before strKod is
    // overwritten.
    m_kodyKnih.erase(KlicTextu(kniha.strKod));
    kniha.strAnotace = h.strAnotace;
    kniha.strAutor = h.strAutor;
    kniha.nDatumPorizeni = h.nDatum;
    kniha.fCena = h.fCena;
    kniha.nIdKategorie = h.nIdKategorie;
    kniha.strKlicovaSlova = h.strSlova;
    kniha.strKod = h.strKod;
    kniha.strNazev = h.strNazev;
    kniha.nRokVydani = h.nRok;
    kniha.nPocetStran = h.nStrany;
    kniha.nPrirustek = h.nPrirustek;
    kniha.strVydavatel = h.strVydavatel;
    kniha.bIsVydavatel = h.bIsVydavatel;
    kniha.bIsRokVydani = h.bIsRok;
    kniha.bIsPocetStran = h.bIsStrany;
    kniha.bIsAnotace = h.bIsAnotace;
    kniha.bIsKlicoveSlovo = h.bIsSlova;
    // Needs nIdKnihy to be set already, as the key would otherwise lead to a wrong row. Loan and
    // discard fields are not touched by this method.
    m_kodyKnih[KlicTextu(kniha.strKod)] = kniha.nIdKnihy;
}

void CModelKnihovny::ZvysPrirustek(qint32 nPrirustek) {
    // The maximum only grows here: from 120, a book numbered 95 leaves it at 120 and one numbered
    // 130 raises it to 130. Deleting a book does not lower it.
    m_stav.data.ids.nPrirustekMax = std::max(m_stav.data.ids.nPrirustekMax, nPrirustek);
}

SOcekavani CModelKnihovny::Proved(const SOperace& operace, int nCasti) {
    // The day moves on even when the operation is refused or its writes are cut off. Pujc counts
    // the default loan length from it.
    m_stav.dnes = operace.dnes;
    SKrok krok{nCasti};
    const VVstupOperace& v = operace.vstup;
    switch (operace.Druh()) {
    case EDruhOperace::Pujceni:
        // std::get throws when the input held is not of the requested type, so Druh() must agree
        // with the alternative stored in vstup. The same holds for the cases below.
        return Pujc(std::get<SPujceni>(v), krok);
    case EDruhOperace::Vraceni:
        return Vrat(std::get<SVraceni>(v), krok);
    case EDruhOperace::Prodlouzeni:
        return Prodluz(std::get<SProdlouzeni>(v), krok);
    case EDruhOperace::NovaKniha:
        return VlozKnihu(std::get<SNovaKniha>(v), krok);
    case EDruhOperace::OpravaKnihy:
        return OpravKnihu(std::get<SOpravaKnihy>(v), krok);
    case EDruhOperace::VymazaniKnihy:
        return VymazKnihu(std::get<SVymazaniKnihy>(v), krok);
    case EDruhOperace::Vyrazeni:
        return Vyrad(std::get<SVyrazeni>(v), krok);
    case EDruhOperace::ZruseniVyrazeni:
        return ZrusVyrazeni(std::get<SZruseniVyrazeni>(v), krok);
    case EDruhOperace::NovyKlient:
        return VlozKlienta(std::get<SNovyKlient>(v), krok);
    case EDruhOperace::OpravaKlienta:
        return OpravKlienta(std::get<SOpravaKlienta>(v), krok);
    case EDruhOperace::OdstraneniKlienta:
        return OdstranKlienta(std::get<SOdstraneniKlienta>(v), krok);
    case EDruhOperace::NovaKategorie:
        return VlozKategorii(std::get<SNovaKategorie>(v), krok);
    case EDruhOperace::PrejmenovaniKategorie:
        return PrejmenujKategorii(std::get<SPrejmenovaniKategorie>(v), krok);
    case EDruhOperace::OdstraneniKategorie:
        return OdstranKategorii(std::get<SOdstraneniKategorie>(v), krok);
    case EDruhOperace::PresunKnih:
        return Presun(std::get<SPresunKnih>(v), krok);
    case EDruhOperace::Zaloha:
        return Zalohuj(krok);
    case EDruhOperace::Obnova:
        return Obnov(krok);
    case EDruhOperace::ZmenaNastaveni:
        return ZmenNastaveni(std::get<SZmenaNastaveni>(v), krok);
    }
    return {};
}

QList<QList<int>> CModelKnihovny::ZakonceniSelhani(EDruhOperace druh) {
    switch (druh) {
    case EDruhOperace::Pujceni:
        // The outer list holds the possible endings and the inner one the messages of a single
        // ending, so this is one ending with one message.
        return {{59}};
    case EDruhOperace::Vraceni:
        return {{72}};
    case EDruhOperace::Prodlouzeni:
        return {{204}};
    case EDruhOperace::NovaKniha:
    case EDruhOperace::PresunKnih:
        return {{34}};
    case EDruhOperace::OpravaKnihy:
    case EDruhOperace::VymazaniKnihy:
        return {{42}};
    case EDruhOperace::Vyrazeni:
        return {{47}};
    case EDruhOperace::ZruseniVyrazeni:
        return {{123}};
    case EDruhOperace::NovyKlient:
    case EDruhOperace::OpravaKlienta:
    case EDruhOperace::OdstraneniKlienta:
        return {{13}};
    case EDruhOperace::NovaKategorie:
    case EDruhOperace::PrejmenovaniKategorie:
    case EDruhOperace::OdstraneniKategorie:
        return {{4}};
    case EDruhOperace::Zaloha:
        // The new file cannot be made; a write fails (and then its closing too); the closing
        // of the finished file fails.
        return {{99}, {101}, {101, 100}, {100}};
    case EDruhOperace::Obnova:
        // The rebuilt file cannot be written; the database cannot be replaced by it.
        return {{101}, {104}};
    case EDruhOperace::ZmenaNastaveni:
        return {{27}};
    }
    return {};
}

// Each book is checked on its own and left out with a message when it fails, while the others go
// on. The checks after the loop concern the loan as a whole, and each of them ends it without a
// write.
SOcekavani CModelKnihovny::Pujc(const SPujceni& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    SDataKnihovny& d = m_stav.data;

    struct SPripravena {
        qint32 nIdKnihy;
        qint32 nDatumMax;
        qint32 nDatumPorizeni;
    };
    QList<SPripravena> pripravene;
    for (const SKnihaKPujcce& k : o.knihy) {
        const SRadekKnihy* pKniha = KnihaPodleKodu(k.strKod, false);
        if (pKniha == nullptr) {
            zpravy.append(57);
            continue;
        }
        if (!d.kategorie.contains(pKniha->nIdKategorie)) {
            zpravy.append(58);
            continue;
        }
        // Must compare with the books already prepared: bVypujceno is set only in the store below,
        // so it would not reveal a code entered twice in the same loan.
        if (std::any_of(pripravene.begin(), pripravene.end(), [pKniha](const SPripravena& p) {
                return p.nIdKnihy == pKniha->nIdKnihy;
            })) {
            zpravy.append(61);
            continue;
        }
        if (pKniha->bVypujceno) {
            zpravy.append(62);
            continue;
        }
        // -1 means no limit, and it stays for a loan without one and for the default length when
        // the settings do not limit loans.
        qint32 nDatumMax = -1;
        switch (k.lhuta) {
        case ELhuta::Vychozi:
            if (!m_stav.nastaveni.bNeomezovat) {
                // Counted from the current day and not from the loan date: on 10 March with 30
                // days the limit is 9 April. A loan dated after that is refused with 83 below.
                nDatumMax = DatumNaCislo(m_stav.dnes.addDays(m_stav.nastaveni.nDnuVypujcky));
            }
            break;
        case ELhuta::Bez:
            break;
        case ELhuta::Zadana:
            if (!k.datum.isValid()) {
                zpravy.append(66);
                // Inside the switch this still continues the loop over the books, so the book is
                // left out.
                continue;
            }
            nDatumMax = DatumNaCislo(k.datum);
            break;
        }
        pripravene.append({pKniha->nIdKnihy, nDatumMax, pKniha->nDatumPorizeni});
    }
    // A missing client does not end the loan yet. An empty text leaves -1 without a message here;
    // an unknown or removed client adds 64 and then, if no earlier check stops the loan, 63 as
    // well.
    qint32 nIdKlienta = -1;
    if (!o.strKlient.isEmpty()) {
        const SRadekKlienta* pKlient = KlientPodleKodu(o.strKlient);
        if (pKlient == nullptr || !pKlient->bUkazovat) {
            zpravy.append(64);
        } else {
            nIdKlienta = pKlient->nIdLide;
        }
    }

    // Comes after the client check, so an unknown book with an unknown client gives 57, 64 and 67
    // in that order.
    if (pripravene.isEmpty()) {
        zpravy.append(67);
        return ocekavani;
    }
    if (!o.datum.isValid()) {
        zpravy.append(68);
        return ocekavani;
    }
    const qint32 nDatum = DatumNaCislo(o.datum);
    if (std::any_of(pripravene.begin(), pripravene.end(), [nDatum](const SPripravena& p) {
            // Without the test for -1 an unlimited book would count as due before the loan date. A
            // limit on the loan date itself is accepted.
            return p.nDatumMax != -1 && p.nDatumMax < nDatum;
        })) {
        zpravy.append(83);
        return ocekavani;
    }
    // A single book acquired after the loan date refuses the whole loan, not just that book.
    if (std::any_of(pripravene.begin(), pripravene.end(),
                    [nDatum](const SPripravena& p) { return p.nDatumPorizeni > nDatum; })) {
        zpravy.append(85);
        return ocekavani;
    }
    if (nIdKlienta == -1) {
        zpravy.append(63);
        return ocekavani;
    }

    // Set before the counter is asked, here and in the other handlers, so the expectation is the
    // same when the write is cut off. All books of the loan go in one transaction.
    ocekavani.nCasti = 1;
    if (!krok.Dalsi()) {
        return ocekavani;
    }
    // The number is used up only when the write happens, and all the books share it: with the
    // counter at 12, two books get rows under 12 and the next loan gets 13.
    const qint32 nCislo = d.ids.nVypujcky++;
    for (const SPripravena& p : pripravene) {
        d.vypujcky[{nCislo, p.nIdKnihy}] = {nCislo, nIdKlienta,        p.nIdKnihy,  false,
                                            nDatum, p.nDatumMax != -1, p.nDatumMax, -1};
        SRadekKnihy& kniha = d.knihy.at(p.nIdKnihy);
        // These three fields mirror the open loan row and must change together; OtevrenaVypujcka
        // and the return rely on them.
        kniha.bVypujceno = true;
        kniha.nIdLide = nIdKlienta;
        kniha.nIdVypujcky = nCislo;
    }
    return ocekavani;
}

// Books are checked one by one as in a loan, and those that fail are left out. The list vypujcky
// runs in step with pripravene and holds the loan number of each prepared book.
SOcekavani CModelKnihovny::Vrat(const SVraceni& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    SDataKnihovny& d = m_stav.data;

    qint32 nDatum = -1; // the batch's return date, once a lookup accepted it
    QList<SRadekVraceni> pripravene;
    QList<qint32> vypujcky;
    for (const QString& strKod : o.kody) {
        const SRadekKnihy* pKniha = KnihaPodleKodu(strKod, false);
        if (pKniha == nullptr) {
            zpravy.append(70);
            continue;
        }
        if (!d.kategorie.contains(pKniha->nIdKategorie)) {
            zpravy.append(71);
            continue;
        }
        // A valid date is converted once, at the first book that gets this far. An invalid one
        // leaves nDatum at -1, so each such book adds its own 73 and the return ends with 78.
        if (nDatum == -1) {
            if (!o.datum.isValid()) {
                zpravy.append(73);
                continue;
            }
            nDatum = DatumNaCislo(o.datum);
        }
        if (pKniha->nIdLide != -1 && !d.klienti.contains(pKniha->nIdLide)) {
            zpravy.append(71);
            continue;
        }
        const SRadekVypujcky* pVypujcka = nullptr;
        // A loan number without its loan row is reported as damaged data, and the book is left
        // out.
        if (pKniha->nIdVypujcky != -1) {
            const auto it = d.vypujcky.find({pKniha->nIdVypujcky, pKniha->nIdKnihy});
            if (it == d.vypujcky.end()) {
                zpravy.append(71);
                continue;
            }
            pVypujcka = &it->second;
        }
        qint32 nProdleni = 0;
        if (pVypujcka != nullptr && pVypujcka->bOmezovat) {
            // Days from the limit to the return, never below zero: four days late gives 4, two
            // days early gives -2 and so 0. daysTo returns a 64-bit number, hence the explicit
            // type.
            nProdleni = std::max<qint64>(
                0, CisloNaDatum(pVypujcka->nDatumMax).daysTo(CisloNaDatum(nDatum)));
        }
        // Added before the remaining checks, so a book then refused with 75, 84 or 77 has its
        // entry too. The list can therefore be longer than the number of books returned.
        ocekavani.vysledek.prodleni.append(nProdleni);

        // Whether the book is lent is judged here by its client, not by bVypujceno.
        if (pKniha->nIdLide == -1) {
            zpravy.append(75);
            continue;
        }
        // A return on the day of the loan is accepted.
        if (pVypujcka != nullptr && nDatum < pVypujcka->nDatumPujcky) {
            zpravy.append(84);
            continue;
        }
        if (std::any_of(pripravene.begin(), pripravene.end(), [pKniha](const SRadekVraceni& r) {
                return r.nIdKnihy == pKniha->nIdKnihy;
            })) {
            zpravy.append(77);
            continue;
        }
        // Copies the loan's details while the book still refers to it, because the store below
        // clears those links. The return number is filled in only there.
        SRadekVraceni radek;
        radek.nIdKnihy = pKniha->nIdKnihy;
        radek.nIdLide = pKniha->nIdLide;
        radek.nDatumVraceni = nDatum;
        radek.nDatumVraceniMax = pVypujcka != nullptr ? pVypujcka->nDatumMax : -1;
        radek.nDatumPujcky = pVypujcka != nullptr ? pVypujcka->nDatumPujcky : -1;
        radek.bOmezovat = pVypujcka != nullptr && pVypujcka->bOmezovat;
        pripravene.append(radek);
        // Must be appended together with pripravene, since the store pairs the two lists by index.
        vypujcky.append(pKniha->nIdVypujcky);
    }
    if (pripravene.isEmpty()) {
        zpravy.append(78);
        return ocekavani;
    }

    ocekavani.nCasti = 1;
    if (!krok.Dalsi()) {
        return ocekavani;
    }
    // One return number serves the whole batch, as a loan number does for a loan.
    const qint32 nCislo = d.ids.nVraceni++;
    for (qsizetype i = 0; i < pripravene.size(); ++i) {
        SRadekVraceni radek = pripravene.at(i);
        // at() throws without a loan row, so a book's client and loan number have to be set and
        // cleared together, as Pujc and this method do.
        SRadekVypujcky& vypujcka = d.vypujcky.at({vypujcky.at(i), radek.nIdKnihy});
        vypujcka.bVraceno = true;
        vypujcka.nDatumVraceni = nDatum;
        SRadekKnihy& kniha = d.knihy.at(radek.nIdKnihy);
        // The loan row stays in place, marked as returned; only the book's links to it are
        // cleared, which makes the book free to lend again.
        kniha.bVypujceno = false;
        kniha.nIdLide = -1;
        kniha.nIdVypujcky = -1;
        radek.nIdVraceni = nCislo;
        d.vraceni[{nCislo, radek.nIdKnihy}] = radek;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::Prodluz(const SProdlouzeni& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    const SRadekKnihy* pKniha = KnihaPodleKodu(o.strKod, false);
    if (pKniha == nullptr) {
        zpravy.append(70);
        return ocekavani;
    }
    const SRadekVypujcky* pVypujcka = OtevrenaVypujcka(*pKniha);
    if (pVypujcka == nullptr) {
        zpravy.append(201);
        return ocekavani;
    }
    if (!o.datum.isValid()) {
        zpravy.append(202);
        return ocekavani;
    }
    // The loan date is the only lower bound: the new limit may lie before the old one, and the
    // loan date itself is accepted.
    if (DatumNaCislo(o.datum) < pVypujcka->nDatumPujcky) {
        zpravy.append(203);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        SRadekVypujcky& vypujcka = m_stav.data.vypujcky.at(pVypujcka->Klic());
        // Needed for a loan that had no limit until now, as the return counts overdue days only
        // when this flag is set.
        vypujcka.bOmezovat = true;
        vypujcka.nDatumMax = DatumNaCislo(o.datum);
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::VlozKnihu(const SNovaKniha& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    const SHodnotyKnihy& h = o.hodnoty;
    // The accession number is always checked for a new book, which has no earlier number of its
    // own to keep.
    if (const int nDuplicita = Duplicita(-1, h.strKod, h.nPrirustek, true)) {
        zpravy.append(nDuplicita);
        return ocekavani;
    }
    if (!AktivniKategorie(h.nIdKategorie)) {
        zpravy.append(4);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        SDataKnihovny& d = m_stav.data;
        SRadekKnihy kniha;
        // The id has to be assigned before Zapis, which enters the code in the map under it.
        kniha.nIdKnihy = d.ids.nKnihy++;
        Zapis(kniha, h);
        d.knihy[kniha.nIdKnihy] = kniha;
        ZvysPrirustek(h.nPrirustek);
    }
    return ocekavani;
}

// The book's present category only needs a row and may be a removed one, but the category being
// saved must be active.
SOcekavani CModelKnihovny::OpravKnihu(const SOpravaKnihy& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    SDataKnihovny& d = m_stav.data;
    const SRadekKnihy* pKniha = KnihaPodleKodu(o.strKod, false);
    if (pKniha == nullptr) {
        zpravy.append(41);
        return ocekavani;
    }
    if (!d.kategorie.contains(pKniha->nIdKategorie)) {
        zpravy.append(43);
        return ocekavani;
    }
    const SHodnotyKnihy nactene = Nactene(*pKniha);
    const SHodnotyKnihy& h = o.hodnoty;
    // The number is checked only when it differs from the loaded one; otherwise Duplicita would
    // find this very book and refuse every correction.
    if (const int nDuplicita = Duplicita(pKniha->nIdKnihy, h.strKod, h.nPrirustek,
                                         h.nPrirustek != nactene.nPrirustek)) {
        zpravy.append(nDuplicita);
        return ocekavani;
    }
    if (pKniha->nIdVypujcky != -1) {
        const auto it = d.vypujcky.find({pKniha->nIdVypujcky, pKniha->nIdKnihy});
        if (it == d.vypujcky.end()) {
            zpravy.append(43);
            return ocekavani;
        }
        // A lent book cannot get an acquisition date later than its loan; the same day is
        // accepted.
        if (it->second.nDatumPujcky < h.nDatum) {
            zpravy.append(87);
            return ocekavani;
        }
    }
    if (!AktivniKategorie(h.nIdKategorie)) {
        zpravy.append(4);
        return ocekavani;
    }
    // Ends with no message and nCasti 0. It comes after the checks, so even an unchanged form can
    // be refused, for example with 4 when the book's category has been removed.
    if (BezZmeny(h, nactene)) {
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        Zapis(d.knihy.at(pKniha->nIdKnihy), h);
        ZvysPrirustek(h.nPrirustek);
    }
    return ocekavani;
}

// A lent book is not refused: its open loan is deleted with it.
SOcekavani CModelKnihovny::VymazKnihu(const SVymazaniKnihy& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    SDataKnihovny& d = m_stav.data;
    const SRadekKnihy* pKniha = KnihaPodleKodu(o.strKod, false);
    if (pKniha == nullptr) {
        zpravy.append(41);
        return ocekavani;
    }
    if (!d.kategorie.contains(pKniha->nIdKategorie)) {
        zpravy.append(43);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // Both the id and the map key must be taken before the row is erased, because pKniha
        // points into that row.
        const qint32 nId = pKniha->nIdKnihy;
        m_kodyKnih.erase(KlicTextu(pKniha->strKod));
        d.knihy.erase(nId);
        // Loans and returns of this book go with it in the same write. Rows of other books under
        // the same loan or return number stay.
        std::erase_if(d.vypujcky, [nId](const auto& p) { return p.second.nIdKnihy == nId; });
        std::erase_if(d.vraceni, [nId](const auto& p) { return p.second.nIdKnihy == nId; });
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::Vyrad(const SVyrazeni& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    SDataKnihovny& d = m_stav.data;
    QList<qint32> pripravene;
    for (const QString& strKod : o.kody) {
        const SRadekKnihy* pKniha = KnihaPodleKodu(strKod, false);
        if (pKniha == nullptr) {
            zpravy.append(45);
            continue;
        }
        if (!d.kategorie.contains(pKniha->nIdKategorie)) {
            zpravy.append(46);
            continue;
        }
        // bVyrazeno is set only in the store below, so a code entered twice has to be found among
        // the prepared books.
        if (pripravene.contains(pKniha->nIdKnihy)) {
            zpravy.append(51);
            continue;
        }
        if (pKniha->bVypujceno) {
            zpravy.append(53);
            continue;
        }
        pripravene.append(pKniha->nIdKnihy);
    }
    if (pripravene.isEmpty()) {
        zpravy.append(54);
        return ocekavani;
    }
    if (!o.datum.isValid()) {
        zpravy.append(55);
        return ocekavani;
    }
    const qint32 nDatum = DatumNaCislo(o.datum);
    // One book acquired after the discard date refuses the whole batch.
    if (std::any_of(pripravene.begin(), pripravene.end(),
                    [&d, nDatum](qint32 nId) { return d.knihy.at(nId).nDatumPorizeni > nDatum; })) {
        zpravy.append(86);
        return ocekavani;
    }
    // Each book in a transaction of its own, in the order they were added.
    ocekavani.nCasti = int(pripravene.size());
    // When three books are prepared and only two writes are allowed, the first two end up
    // discarded and the third stays in stock, while nCasti is still 3.
    for (qint32 nId : pripravene) {
        if (!krok.Dalsi()) {
            break;
        }
        SRadekKnihy& kniha = d.knihy.at(nId);
        // The code stays in the map, so a new book with the same code is refused with 35.
        kniha.bVyrazeno = true;
        kniha.nDatumVyrazeni = nDatum;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::ZrusVyrazeni(const SZruseniVyrazeni& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    // Only discarded books are searched; the code of a book in stock gives 122 just as an unknown
    // one does.
    const SRadekKnihy* pKniha = KnihaPodleKodu(o.strKod, true);
    if (pKniha == nullptr) {
        zpravy.append(122);
        return ocekavani;
    }
    if (o.nIdKategorie == -1) {
        zpravy.append(124);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        SRadekKnihy& kniha = m_stav.data.knihy.at(pKniha->nIdKnihy);
        kniha.bVyrazeno = false;
        kniha.nDatumVyrazeni = -1;
        // The book takes the category named by the operation. Its former one may have been removed
        // meanwhile, as OdstranKategorii does not count discarded books.
        kniha.nIdKategorie = o.nIdKategorie;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::VlozKlienta(const SNovyKlient& o, SKrok& krok) {
    SOcekavani ocekavani;
    const SUdajeKlienta& u = o.udaje;
    if (const SRadekKlienta* pJiny = KlientPodleKodu(u.strKod)) {
        // A removed client keeps the code taken too: 11 is for an active owner of the code, 12 for
        // a removed one.
        ocekavani.vysledek.zpravy.append(pJiny->bUkazovat ? 11 : 12);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (!krok.Dalsi()) {
        return ocekavani;
    }
    const SPritomnost p = Pritomnost(u);
    SRadekKlienta klient;
    klient.nIdLide = m_stav.data.ids.nLide++;
    klient.strKod = u.strKod;
    klient.strJmeno = u.strJmeno;
    klient.strPrijmeni = u.strPrijmeni;
    // Absent values are stored empty, the birth date as -1, and the extended flag is on only if at
    // least one value is present.
    klient.bRozsirene = p.Rozsirene();
    klient.strDoklad = p.bDoklad ? u.strDoklad : QString();
    klient.strAdresa = p.bAdresa ? u.strAdresa : QString();
    klient.strFunkce = p.bFunkce ? u.strFunkce : QString();
    klient.nDatumNarozeni = p.bNarozeni ? DatumNaCislo(u.narozeni) : -1;
    klient.bUkazovat = true;
    klient.bIsDoklad = p.bDoklad;
    klient.bIsAdresa = p.bAdresa;
    klient.bIsFunkce = p.bFunkce;
    klient.bIsNarozeni = p.bNarozeni;
    m_stav.data.klienti[klient.nIdLide] = klient;
    m_kodyKlientu[KlicTextu(klient.strKod)] = klient.nIdLide;
    return ocekavani;
}

SOcekavani CModelKnihovny::OpravKlienta(const SOpravaKlienta& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    const SRadekKlienta* pKlient = KlientPodleKodu(o.strKod);
    if (pKlient == nullptr) {
        zpravy.append(15);
        return ocekavani;
    }
    if (!pKlient->bUkazovat) {
        zpravy.append(16);
        return ocekavani;
    }
    const SUdajeKlienta& u = o.udaje;
    // Compared exactly: the own code in other letter case is found as taken.
    if (u.strKod != pKlient->strKod) {
        if (const SRadekKlienta* pJiny = KlientPodleKodu(u.strKod)) {
            zpravy.append(pJiny->bUkazovat ? 11 : 12);
            return ocekavani;
        }
    }
    const SPritomnost p = Pritomnost(u);
    // The changes are made on a copy, so the result can be compared with the stored row before
    // anything is written.
    SRadekKlienta novy = *pKlient;
    novy.strKod = u.strKod;
    novy.strJmeno = u.strJmeno;
    novy.strPrijmeni = u.strPrijmeni;
    novy.bRozsirene = p.Rozsirene();
    novy.bIsDoklad = p.bDoklad;
    novy.bIsAdresa = p.bAdresa;
    novy.bIsFunkce = p.bFunkce;
    novy.bIsNarozeni = p.bNarozeni;
    // A value no longer present keeps its old contents, hidden by its flag.
    if (p.bDoklad) {
        novy.strDoklad = u.strDoklad;
    }
    if (p.bAdresa) {
        novy.strAdresa = u.strAdresa;
    }
    if (p.bFunkce) {
        novy.strFunkce = u.strFunkce;
    }
    if (p.bNarozeni) {
        novy.nDatumNarozeni = DatumNaCislo(u.narozeni);
    }
    if (novy == *pKlient) {
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // The order matters. With an unchanged code, erasing after the insertion would remove the
        // key just added. The row is replaced last, because pKlient points to it and still
        // supplies the old code.
        m_kodyKlientu.erase(KlicTextu(pKlient->strKod));
        m_kodyKlientu[KlicTextu(novy.strKod)] = novy.nIdLide;
        m_stav.data.klienti.at(novy.nIdLide) = novy;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::OdstranKlienta(const SOdstraneniKlienta& o, SKrok& krok) {
    SOcekavani ocekavani;
    QList<int>& zpravy = ocekavani.vysledek.zpravy;
    const SRadekKlienta* pKlient = KlientPodleKodu(o.strKod);
    if (pKlient == nullptr) {
        zpravy.append(15);
        return ocekavani;
    }
    const qint32 nId = pKlient->nIdLide;
    // Looks at the links held by books, so only books still on loan keep a client from being
    // removed; returned loans do not.
    if (std::any_of(m_stav.data.knihy.begin(), m_stav.data.knihy.end(),
                    [nId](const auto& p) { return p.second.nIdLide == nId; })) {
        zpravy.append(89);
        return ocekavani;
    }
    // A removed client is removed again: the row is written, and stays as it was.
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // The row is only hidden, so older loans can still refer to it and its code remains taken.
        m_stav.data.klienti.at(nId).bUkazovat = false;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::VlozKategorii(const SNovaKategorie& o, SKrok& krok) {
    SOcekavani ocekavani;
    if (const SRadekKategorie* pJina = KategoriePodleNazvu(o.strNazev)) {
        // The name of a removed category stays taken as well: 5 is for an active category, 6 for a
        // removed one.
        ocekavani.vysledek.zpravy.append(pJina->bUkazovat ? 5 : 6);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        SRadekKategorie kategorie{m_stav.data.ids.nKategorie++, o.strNazev, true};
        m_stav.data.kategorie[kategorie.nIdKategorie] = kategorie;
        m_nazvyKategorii[KlicTextu(kategorie.strNazev)] = kategorie.nIdKategorie;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::PrejmenujKategorii(const SPrejmenovaniKategorie& o, SKrok& krok) {
    SOcekavani ocekavani;
    // The category's own name, in any letter case, is taken too.
    if (const SRadekKategorie* pJina = KategoriePodleNazvu(o.strNazev)) {
        ocekavani.vysledek.zpravy.append(pJina->bUkazovat ? 5 : 6);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // The id is taken as existing; at() throws otherwise.
        SRadekKategorie& kategorie = m_stav.data.kategorie.at(o.nIdKategorie);
        // Has to precede the assignment below, as the key is computed from the old name.
        m_nazvyKategorii.erase(KlicTextu(kategorie.strNazev));
        kategorie.strNazev = o.strNazev;
        m_nazvyKategorii[KlicTextu(kategorie.strNazev)] = kategorie.nIdKategorie;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::OdstranKategorii(const SOdstraneniKategorie& o, SKrok& krok) {
    SOcekavani ocekavani;
    const qint32 nId = o.nIdKategorie;
    // Discarded books do not hold a category, so they may go on pointing to a removed one.
    if (std::any_of(m_stav.data.knihy.begin(), m_stav.data.knihy.end(), [nId](const auto& p) {
            return p.second.nIdKategorie == nId && !p.second.bVyrazeno;
        })) {
        ocekavani.vysledek.zpravy.append(90);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        m_stav.data.kategorie.at(nId).bUkazovat = false;
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::Presun(const SPresunKnih& o, SKrok& krok) {
    SOcekavani ocekavani;
    SDataKnihovny& d = m_stav.data;
    // Each side lists the books in stock of its category; a moved book takes the category of
    // the side it ends on.
    std::map<qint32, qint32> strana;
    // Maps each listed book to the category of the side it is on, so the moves can be tried
    // without touching the rows.
    for (const auto& [nId, kniha] : d.knihy) {
        if (!kniha.bVyrazeno && (kniha.nIdKategorie == o.nLeva || kniha.nIdKategorie == o.nPrava)) {
            strana[nId] = kniha.nIdKategorie;
        }
    }
    // The moves are replayed in order, each seeing the result of those before it. With 3 on the
    // left and 5 on the right, a book moved right and then back left ends with 3.
    for (const SPresunVyberu& presun : o.presuny) {
        const qint32 nZdroj = presun.bDoprava ? o.nLeva : o.nPrava;
        const qint32 nCil = presun.bDoprava ? o.nPrava : o.nLeva;
        for (qint32 nId : presun.knihy) {
            // A book that is not on the side the move starts from, or is not listed at all, is
            // passed over.
            if (const auto it = strana.find(nId); it != strana.end() && it->second == nZdroj) {
                it->second = nCil;
            }
        }
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // Every listed book is written, including those that did not move, which get the category
        // they already had. The whole exchange counts as one write even when nothing moved.
        for (const auto& [nId, nKategorie] : strana) {
            d.knihy.at(nId).nIdKategorie = nKategorie;
        }
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::Zalohuj(SKrok& krok) {
    SOcekavani ocekavani;
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // A full copy, so later operations do not reach it, and it replaces any earlier backup. It
        // holds the data only, not the settings or the day.
        m_stav.zaloha = std::make_shared<const SDataKnihovny>(m_stav.data);
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::Obnov(SKrok& krok) {
    SOcekavani ocekavani;
    if (!m_stav.zaloha) {
        // No backup was made yet: its file cannot be opened.
        ocekavani.vysledek.zpravy.append(99);
        return ocekavani;
    }
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        // Copied and not moved, so the same backup can be restored again. The id counters return
        // with the rows, so numbers given out since the backup are given out again; settings and
        // the day stay as they are.
        m_stav.data = *m_stav.zaloha;
        // The maps still describe the replaced rows and would lead to missing or wrong ones.
        Preindexuj();
    }
    return ocekavani;
}

SOcekavani CModelKnihovny::ZmenNastaveni(const SZmenaNastaveni& o, SKrok& krok) {
    SOcekavani ocekavani;
    // No check refuses this operation, and it counts as one write even when the settings are the
    // same as before.
    ocekavani.nCasti = 1;
    if (krok.Dalsi()) {
        m_stav.nastaveni = o.nastaveni;
        // An unlimited loan length is stored as 30 days.
        if (m_stav.nastaveni.bNeomezovat) {
            m_stav.nastaveni.nDnuVypujcky = 30;
        }
    }
    return ocekavani;
}
