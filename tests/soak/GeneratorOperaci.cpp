/*
 * Draws one random library operation from the model's current state. A CGenerator sorts the
 * model's rows into pick lists, fixes the day of the operation, draws a kind by weight and hands
 * it to the method that fills the input for that kind. The methods share the lists, the day and
 * the random source; the day has to be set before an input is built, because dates are counted
 * from it. Good picks are mixed with wrong ones by percentage draws, and an empty pick list makes
 * a draw fall through to another choice.
 */
#include "soak/GeneratorOperaci.h"

#include "common/Datum.h"
#include "soak/ModelKnihovny.h"
#include "soak/Nahoda.h"

#include <algorithm>

namespace {

// A new word must not hold '~', because NoveHodnoty marks both ends of a keyword with it.
const QList<QString> aSlova = {
    "kniha",    "Čapek",   "válka",   "mloků",   "žluťoučký",     "kůň",     "úpěl",
    "ďábelské", "ódy",     "Řeřicha", "šťastný", "Ústí",          "nad",     "Labem",
    "příběh",   "dějiny",  "hvězdy",  "moře",    "Dobrodružství", "lesa",    "zahrada",
    "Švejk",    "Babička", "povídky", "básně",   "Malá",          "velká",   "encyklopedie",
    "zvířat",   "Česká",   "kuchyně", "atlas",   "světa",         "pohádky", "čtení",
    "učebnice", "fyzika",  "chemie",  "Kytice",  "ďas",           "Ťapka",   "Ňufík",
    "Ó",        "úsvit",   "Život",   "hmyzu",   "Rozmarné",      "léto",    "Cesta",
};
const QList<QString> aJmena = {"Jan",   "Petr",  "Eva",   "Jiří",   "Marie",  "Tomáš", "Lucie",
                               "Šárka", "Řehoř", "Žofie", "Ondřej", "Zdeněk", "Ďula",  "Václav"};
const QList<QString> aPrijmeni = {"Novák",   "Svobodová", "Dvořák", "Černý",  "Procházková",
                                  "Kučera",  "Veselá",    "Horák",  "Němec",  "Pokorná",
                                  "Růžička", "Šťastný",   "Čermák", "Ťoupal", "Úlehla"};
const QList<QString> aFunkce = {"učitel", "žák 3. B", "ředitelka", "knihovník", "důchodce"};

// Lists of the rows an operation picks from.
struct SPrehled {
    // The pointers lead into the rows of the data passed to Prehled, so the lists are usable just
    // as long as those rows stay in place.
    QList<const SRadekKnihy*> vsechnyKnihy;
    QList<const SRadekKnihy*> voleneKnihy; // in stock and in the library
    QList<const SRadekKnihy*> pujceneKnihy;
    QList<const SRadekKnihy*> vyrazeneKnihy;
    QList<const SRadekKnihy*> fondKnihy; // not discarded, lent or not
    QList<const SRadekKlienta*> aktivniKlienti;
    QList<const SRadekKlienta*> odstraneniKlienti;
    QList<const SRadekKategorie*> aktivniKategorie;
    QList<const SRadekKategorie*> odstraneneKategorie;
};

// A discarded book goes into vsechnyKnihy and vyrazeneKnihy and skips the rest, whatever its
// bVypujceno says, so the lent and the free books together make up fondKnihy.
SPrehled Prehled(const SDataKnihovny& d) {
    SPrehled p;
    for (const auto& [nId, kniha] : d.knihy) {
        p.vsechnyKnihy.append(&kniha);
        if (kniha.bVyrazeno) {
            p.vyrazeneKnihy.append(&kniha);
            continue;
        }
        p.fondKnihy.append(&kniha);
        (kniha.bVypujceno ? p.pujceneKnihy : p.voleneKnihy).append(&kniha);
    }
    for (const auto& [nId, klient] : d.klienti) {
        (klient.bUkazovat ? p.aktivniKlienti : p.odstraneniKlienti).append(&klient);
    }
    for (const auto& [nId, kategorie] : d.kategorie) {
        (kategorie.bUkazovat ? p.aktivniKategorie : p.odstraneneKategorie).append(&kategorie);
    }
    return p;
}

// Meant for one operation: the lists are built in the constructor and not refreshed, so a second
// Vytvor after a change of the model would pick from old rows.
class CGenerator {
public:
    CGenerator(const CModelKnihovny& model, CNahoda& nahoda)
        : m_model(model)
        , m_d(model.Stav().data)
        , m_n(nahoda)
        , m_p(Prehled(m_d)) {}

    SOperace Vytvor();

private:
    VVstupOperace Vstup(EDruhOperace druh);
    EDruhOperace Druh();

    SPujceni Pujceni();
    SVraceni Vraceni();
    SProdlouzeni Prodlouzeni();
    SHodnotyKnihy NoveHodnoty();
    SOpravaKnihy OpravaKnihy();
    SVyrazeni Vyrazeni();
    SZruseniVyrazeni ZruseniVyrazeni();
    SUdajeKlienta NoveUdaje();
    SOpravaKlienta OpravaKlienta();
    SOdstraneniKlienta OdstraneniKlienta();
    QString NazevKategorie();
    SPrejmenovaniKategorie PrejmenovaniKategorie();
    SOdstraneniKategorie OdstraneniKategorie();
    SPresunKnih PresunKnih();
    SZmenaNastaveni ZmenaNastaveni();

    // Texts.
    QString Slovo() { return m_n.Vyber(aSlova); }
    QString Veta(int nSlovMax, int nZnakuMax);
    QString Anotace();
    QString JinaVelikost(const QString& str);
    // A code as the operator types it: about 12 in 100 come in other letter case, the rest as
    // stored.
    QString Napsany(const QString& strKod) {
        return m_n.Sance(0.12) ? JinaVelikost(strKod) : strKod;
    }
    QString NovyKod(const QString& strPredpona, qint32 nCislo, int nMax);
    QString NeznamyKod() { return QStringLiteral("NEZNÁMÝ-%1").arg(m_n.Cislo(1, 999999)); }
    // Counts from nDnuZpet days before m_dnes to nDnuVpred days after it, both ends included. A
    // negative argument moves that end across today: Datum(30, -1) is 30 days to 1 day ago,
    // Datum(-1, 10) is 1 to 10 days ahead.
    QDate Datum(int nDnuZpet, int nDnuVpred) {
        return m_dnes.addDays(m_n.Cislo(-nDnuZpet, nDnuVpred));
    }
    // Draws whole hundredths and divides, so 123456 gives 1234.56 and the usual range is 0 to
    // 5000.
    float Cena() {
        if (m_n.Sance(0.02)) {
            return 99999.99f;
        }
        return float(double(m_n.Cislo(0, 500000)) / 100.0);
    }
    qint32 KategorieKnihy();
    // Accepts an empty list and gives an unknown code for it, so callers need no check of their
    // own.
    QString KodKnihy(const QList<const SRadekKnihy*>& knihy) {
        return knihy.isEmpty() ? NeznamyKod() : Napsany(m_n.Vyber(knihy)->strKod);
    }

    const CModelKnihovny& m_model;
    const SDataKnihovny& m_d;
    CNahoda& m_n;
    // Built from m_d in the constructor. Members are initialised in the order of declaration, so
    // m_d has to stay declared above this one.
    SPrehled m_p;
    QDate m_dnes;
};

// The day moves 1 to 3 days past the model's day in 8 of 100 operations and otherwise stays, so an
// operation is not dated before the model's day.
SOperace CGenerator::Vytvor() {
    SOperace operace;
    // Some steps begin a new day.
    m_dnes = m_model.Stav().dnes.addDays(m_n.Sance(0.08) ? m_n.Cislo(1, 3) : 0);
    operace.dnes = m_dnes;
    operace.vstup = Vstup(Druh());
    return operace;
}

// The weights are relative: the table sums to 824, so an entry of 200 comes up in about 24 of 100
// draws until the state changes the weights below.
EDruhOperace CGenerator::Druh() {
    // A working day: loans and returns, new books and clients, now and then the registers, a
    // correction or a discard, rarely a backup, a restore or new settings.
    QList<int> vahy = {200, 180, 45, 110, 50, 12, 30, 15, 55, 30, 15, 15, 10, 10, 20, 10, 7, 10};
    // A weight's place in the list is the integer value of its EDruhOperace, so a new or moved
    // enumerator needs the same change in vahy. The lambda returns a reference, which lets the
    // lines below alter the weight in place.
    const auto vaha = [&vahy](EDruhOperace druh) -> int& { return vahy[int(druh)]; };
    // Books need a category, so without an active one the weight of 2000 outdoes the table's whole
    // sum of 824 and a new category soon comes up.
    if (m_p.aktivniKategorie.isEmpty()) {
        vaha(EDruhOperace::NovaKategorie) = 2000;
    }
    // Below 30 books that are not discarded, a new one is four times as likely. This and the
    // factors below can act together.
    if (m_p.fondKnihy.size() < 30) {
        vaha(EDruhOperace::NovaKniha) *= 4;
    }
    if (m_p.aktivniKlienti.size() < 8) {
        vaha(EDruhOperace::NovyKlient) *= 4;
    }
    // Keeps books in stock for later loans: with 10 free books the weight doubles from 21 lent
    // ones on.
    if (m_p.pujceneKnihy.size() > 2 * m_p.voleneKnihy.size()) {
        vaha(EDruhOperace::Vraceni) *= 2;
    }
    return EDruhOperace(m_n.PodleVah(vahy));
}

// The input can be of another kind than druh: where too few categories are active, a new category
// takes the place of the rename, removal or move.
VVstupOperace CGenerator::Vstup(EDruhOperace druh) {
    switch (druh) {
    case EDruhOperace::Pujceni:
        return Pujceni();
    case EDruhOperace::Vraceni:
        return Vraceni();
    case EDruhOperace::Prodlouzeni:
        return Prodlouzeni();
    case EDruhOperace::NovaKniha:
        return SNovaKniha{NoveHodnoty()};
    case EDruhOperace::OpravaKnihy:
        return OpravaKnihy();
    // Nine in ten deletions aim at a book that is not discarded, lent ones included; the rest aim
    // at a discarded one.
    case EDruhOperace::VymazaniKnihy:
        return SVymazaniKnihy{m_n.Sance(0.9) ? KodKnihy(m_p.fondKnihy)
                                             : KodKnihy(m_p.vyrazeneKnihy)};
    case EDruhOperace::Vyrazeni:
        return Vyrazeni();
    case EDruhOperace::ZruseniVyrazeni:
        return ZruseniVyrazeni();
    case EDruhOperace::NovyKlient:
        return SNovyKlient{NoveUdaje()};
    case EDruhOperace::OpravaKlienta:
        return OpravaKlienta();
    case EDruhOperace::OdstraneniKlienta:
        return OdstraneniKlienta();
    case EDruhOperace::NovaKategorie:
        return SNovaKategorie{NazevKategorie()};
    case EDruhOperace::PrejmenovaniKategorie:
        // PrejmenovaniKategorie picks from the active categories without a check, so the empty
        // list is caught here; the same holds for the removal below.
        if (m_p.aktivniKategorie.isEmpty()) {
            return SNovaKategorie{NazevKategorie()};
        }
        return PrejmenovaniKategorie();
    case EDruhOperace::OdstraneniKategorie:
        if (m_p.aktivniKategorie.isEmpty()) {
            return SNovaKategorie{NazevKategorie()};
        }
        return OdstraneniKategorie();
    case EDruhOperace::PresunKnih:
        // PresunKnih draws until its two categories differ, which with one active category would
        // not end.
        if (m_p.aktivniKategorie.size() < 2) {
            return SNovaKategorie{NazevKategorie()};
        }
        return PresunKnih();
    case EDruhOperace::Zaloha:
        return SZaloha{};
    case EDruhOperace::Obnova:
        return SObnova{};
    case EDruhOperace::ZmenaNastaveni:
        return ZmenaNastaveni();
    }
    return SZaloha{};
}

// Joins 1 to nSlovMax words and cuts the text at nZnakuMax, in the middle of a word if need be. A
// cut just behind a blank makes the result one character shorter, because the blank is trimmed.
QString CGenerator::Veta(int nSlovMax, int nZnakuMax) {
    QStringList slova;
    const qint64 nSlov = m_n.Cislo(1, nSlovMax);
    for (qint64 i = 0; i < nSlov; ++i) {
        slova.append(Slovo());
    }
    QString strVeta = slova.join(QLatin1Char(' '));
    if (m_n.Sance(0.04)) {
        // The field's limit, to the character.
        while (strVeta.size() < nZnakuMax) {
            strVeta += QLatin1Char(' ') + Slovo();
        }
    }
    strVeta.truncate(nZnakuMax);
    return strVeta.trimmed();
}

// A line has at most 200 characters. The long texts, 8 in 100, have 40 to 120 lines, so the
// longest possible is 120 * 200 characters and 119 line breaks, 24119 in all.
QString CGenerator::Anotace() {
    QStringList radky;
    const qint64 nRadku = m_n.Sance(0.08) ? m_n.Cislo(40, 120) : m_n.Cislo(1, 5);
    for (qint64 i = 0; i < nRadku; ++i) {
        radky.append(Veta(12, 200));
    }
    return radky.join(QLatin1Char('\n'));
}

// Flips the case of about half the letters. If the draws leave the text as it was, the whole text
// is switched, so "K57" becomes "k57". A text without letters comes back unchanged.
QString CGenerator::JinaVelikost(const QString& str) {
    QString strJiny = str;
    for (QChar& znak : strJiny) {
        if (m_n.Sance(0.5)) {
            znak = znak.isUpper() ? znak.toLower() : znak.toUpper();
        }
    }
    if (strJiny == str) {
        strJiny = str.toUpper() == str ? str.toLower() : str.toUpper();
    }
    return strJiny;
}

// Builds a code around nCislo, so codes from different numbers differ even when the words repeat.
// Two of six draws give the plain form, such as K57; the others give kniha-57, 57 KNIHA,
// atlas/57lesa or a code of full length.
QString CGenerator::NovyKod(const QString& strPredpona, qint32 nCislo, int nMax) {
    const QString strCislo = QString::number(nCislo);
    QString strKod;
    switch (m_n.Cislo(0, 5)) {
    case 0:
    case 1:
        strKod = strPredpona + strCislo;
        break;
    case 2:
        strKod = Slovo() + QLatin1Char('-') + strCislo;
        break;
    case 3:
        strKod = strCislo + QLatin1Char(' ') + Slovo().toUpper();
        break;
    case 4:
        strKod = Slovo() + QLatin1Char('/') + strCislo + Slovo();
        break;
    default:
        // The field's limit, the number kept at its end.
        while (strKod.size() < nMax) {
            strKod += Slovo();
        }
        // With nMax 32 and the number 57 this keeps 32 - 2 - 1 = 29 characters of words, then adds
        // "." and 57, 32 in all. Cutting the words first keeps the number from being lost at the
        // limit.
        strKod = strKod.left(nMax - int(strCislo.size()) - 1) + QLatin1Char('.') + strCislo;
        break;
    }
    return strKod.left(nMax).trimmed();
}

// Gives -1 when no category is active and, if there are removed ones, one of them in 5 of 100
// draws, so the id need not belong to an active category.
qint32 CGenerator::KategorieKnihy() {
    // A category removed while the form still offered it.
    if (!m_p.odstraneneKategorie.isEmpty() && m_n.Sance(0.05)) {
        return m_n.Vyber(m_p.odstraneneKategorie)->nIdKategorie;
    }
    if (m_p.aktivniKategorie.isEmpty()) {
        return -1;
    }
    return m_n.Vyber(m_p.aktivniKategorie)->nIdKategorie;
}

SPujceni CGenerator::Pujceni() {
    SPujceni o;
    // Of 100 loans 40 take one book, 35 two or three, 20 four to ten and 5 eleven to thirty.
    const qint64 nVelikost = m_n.Cislo(0, 99);
    const qint64 nKnih = nVelikost < 40   ? 1
                         : nVelikost < 75 ? m_n.Cislo(2, 3)
                         : nVelikost < 95 ? m_n.Cislo(4, 10)
                                          : m_n.Cislo(11, 30);
    // Of 100 loan days 88 are today, 8 lie 1 to 30 days back, 3 are invalid and 1 lies 1 to 10
    // days ahead.
    o.datum = [this] {
        const qint64 n = m_n.Cislo(0, 99);
        return n < 88 ? m_dnes : n < 96 ? Datum(30, -1) : n < 99 ? QDate() : Datum(-1, 10);
    }();
    // The operator brings different books; a second scan of one is a slip.
    QList<const SRadekKnihy*> volne = m_p.voleneKnihy;
    for (qint64 i = 0; i < nKnih; ++i) {
        SKnihaKPujcce kniha;
        const qint64 n = m_n.Cislo(0, 99);
        if (n < 80 && !volne.isEmpty()) {
            // takeAt removes the book from the copy volne, so this branch can't offer it twice,
            // while m_p.voleneKnihy stays whole. Once volne is empty the draw falls to the
            // branches below: n = 10 then asks for a lent book.
            kniha.strKod = Napsany(volne.takeAt(qsizetype(m_n.Cislo(0, volne.size() - 1)))->strKod);
        } else if (n < 86 && !m_p.pujceneKnihy.isEmpty()) {
            kniha.strKod = KodKnihy(m_p.pujceneKnihy);
        } else if (n < 90 && !m_p.vyrazeneKnihy.isEmpty()) {
            kniha.strKod = KodKnihy(m_p.vyrazeneKnihy);
        } else if (n < 95 || o.knihy.isEmpty()) {
            // Also taken while o.knihy is empty, since the last branch needs an earlier book to
            // repeat.
            kniha.strKod = NeznamyKod();
        } else {
            kniha.strKod = Napsany(m_n.Vyber(o.knihy).strKod);
        }
        const qint64 nLhuta = m_n.Cislo(0, 99);
        if (nLhuta < 72) {
            kniha.lhuta = ELhuta::Vychozi;
        } else if (nLhuta < 82) {
            kniha.lhuta = ELhuta::Bez;
        } else {
            kniha.lhuta = ELhuta::Zadana;
            // The term is counted from the loan day, or from today when that day is invalid, since
            // adding days to an invalid date gives no date. The range of -4 to 90 days includes
            // terms before the loan.
            const QDate od = o.datum.isValid() ? o.datum : m_dnes;
            kniha.datum = m_n.Sance(0.08) ? QDate() : od.addDays(m_n.Cislo(-4, 90));
        }
        o.knihy.append(kniha);
    }
    // For 97 to 99 no branch applies and strKlient keeps its initial value. Empty client lists
    // pass their share on to the unknown code.
    const qint64 nKlient = m_n.Cislo(0, 99);
    if (nKlient < 87 && !m_p.aktivniKlienti.isEmpty()) {
        o.strKlient = Napsany(m_n.Vyber(m_p.aktivniKlienti)->strKod);
    } else if (nKlient < 91 && !m_p.odstraneniKlienti.isEmpty()) {
        o.strKlient = m_n.Vyber(m_p.odstraneniKlienti)->strKod;
    } else if (nKlient < 97) {
        o.strKlient = NeznamyKod();
    }
    return o;
}

SVraceni CGenerator::Vraceni() {
    SVraceni o;
    // Mostly one client brings some of the books they have; now and then books of several.
    std::map<qint32, QList<const SRadekKnihy*>> podleKlienta;
    // The ordered map puts the clients in the order of their ids, so the same draw reaches the
    // same client on a replay.
    for (const SRadekKnihy* pKniha : m_p.pujceneKnihy) {
        podleKlienta[pKniha->nIdLide].append(pKniha);
    }
    if (!podleKlienta.empty()) {
        const qint64 nKlientu = m_n.Sance(0.85) ? 1 : m_n.Cislo(2, 3);
        for (qint64 i = 0; i < nKlientu; ++i) {
            // The same client can be drawn twice; their codes then stand in the list twice. The
            // books are taken from the start of the client's list.
            auto it = podleKlienta.begin();
            std::advance(it, m_n.Cislo(0, qint64(podleKlienta.size()) - 1));
            const QList<const SRadekKnihy*>& knihy = it->second;
            const qint64 nKnih = m_n.Cislo(1, knihy.size());
            for (qint64 j = 0; j < nKnih; ++j) {
                o.kody.append(Napsany(knihy.at(qsizetype(j))->strKod));
            }
        }
    }
    // Without lent books the list gets up to two wrong codes and may stay empty; otherwise one in
    // five returns gets one wrong code.
    const qint64 nChybnych = o.kody.isEmpty() ? m_n.Cislo(0, 2) : (m_n.Sance(0.2) ? 1 : 0);
    for (qint64 i = 0; i < nChybnych; ++i) {
        const qint64 n = m_n.Cislo(0, 99);
        if (n < 45 && !m_p.voleneKnihy.isEmpty()) {
            o.kody.insert(qsizetype(m_n.Cislo(0, o.kody.size())), KodKnihy(m_p.voleneKnihy));
        } else if (n < 65) {
            o.kody.append(NeznamyKod());
        } else if (n < 75 && !m_p.vyrazeneKnihy.isEmpty()) {
            o.kody.append(KodKnihy(m_p.vyrazeneKnihy));
        } else if (!o.kody.isEmpty()) {
            o.kody.append(JinaVelikost(m_n.Vyber(o.kody)));
        }
    }
    // Of 100 return days 80 are today, 8 lie 1 to 20 days ahead, 5 lie 30 to 400 days back, 3 are
    // invalid and 4 lie 1 to 10 days back.
    const qint64 n = m_n.Cislo(0, 99);
    o.datum = n < 80   ? m_dnes
              : n < 88 ? Datum(-1, 20)
              : n < 93 ? Datum(400, -30)
              : n < 96 ? QDate()
                       : Datum(10, -1);
    return o;
}

// The new date is placed around the open loan of the drawn book, so the loan is looked up along
// with the code. pVypujcka stays null for a free or unknown book, and today then stands in for
// both of the loan's days.
SProdlouzeni CGenerator::Prodlouzeni() {
    SProdlouzeni o;
    const qint64 n = m_n.Cislo(0, 99);
    const SRadekVypujcky* pVypujcka = nullptr;
    if (n < 85 && !m_p.pujceneKnihy.isEmpty()) {
        const SRadekKnihy* pKniha = m_n.Vyber(m_p.pujceneKnihy);
        o.strKod = Napsany(pKniha->strKod);
        pVypujcka = m_model.OtevrenaVypujcka(*pKniha);
    } else if (n < 94) {
        o.strKod = KodKnihy(m_p.voleneKnihy);
    } else {
        o.strKod = NeznamyKod();
    }
    const QDate pujceno = pVypujcka != nullptr ? CisloNaDatum(pVypujcka->nDatumPujcky) : m_dnes;
    // A loan without a limit has no last day to count from, so today is used there too.
    const QDate vratitDo =
        pVypujcka != nullptr && pVypujcka->bOmezovat ? CisloNaDatum(pVypujcka->nDatumMax) : m_dnes;
    const qint64 nDatum = m_n.Cislo(0, 99);
    // Of 100 dates 70 lie 1 to 60 days after the last day, 10 are invalid, 12 lie 1 to 30 days
    // before the loan and 8 are the loan day itself.
    o.datum = nDatum < 70   ? vratitDo.addDays(m_n.Cislo(1, 60))
              : nDatum < 80 ? QDate()
              : nDatum < 92 ? pujceno.addDays(-m_n.Cislo(1, 30))
                            : pujceno;
    return o;
}

// Optional values are set together with their flags; where a draw leaves one out, both keep their
// initial values. OpravaKnihy also calls this, to get replacement values for a book it corrects.
SHodnotyKnihy CGenerator::NoveHodnoty() {
    SHodnotyKnihy h;
    const qint32 nPrirustekMax = m_d.ids.nPrirustekMax;
    // One in ten takes the code of an existing book in other letter case, discarded books
    // included.
    if (m_n.Sance(0.1) && !m_p.vsechnyKnihy.isEmpty()) {
        h.strKod = JinaVelikost(m_n.Vyber(m_p.vsechnyKnihy)->strKod);
    } else {
        h.strKod = NovyKod(QStringLiteral("K"), m_d.ids.nKnihy, 32);
    }
    // The form proposes PRIRUSTEK_MAX + 1; once a number at the field's limit was typed the
    // operator types free numbers by hand.
    const qint32 nNavrh =
        nPrirustekMax < 99999999 ? nPrirustekMax + 1 : qint32(m_n.Cislo(1, 99999999));
    // Of 200 numbers 150 are the proposal, 20 jump ahead, 10 lie between 1 and the maximum, 18
    // repeat the number of a book and 2 are 99999996 to 99999999.
    const qint64 nPrirustek = m_n.Cislo(0, 199);
    if (nPrirustek < 150) {
        h.nPrirustek = nNavrh;
    } else if (nPrirustek < 170) {
        // The sum is made in 64 bits and capped: a maximum of 99999500 plus 1000 gives 100000500,
        // which becomes 99999998.
        h.nPrirustek = std::min<qint64>(99999998, qint64(nPrirustekMax) + m_n.Cislo(2, 1000));
    } else if (nPrirustek < 180 && nPrirustekMax > 0) {
        h.nPrirustek = qint32(m_n.Cislo(1, nPrirustekMax));
    } else if (nPrirustek < 198 && !m_p.vsechnyKnihy.isEmpty()) {
        h.nPrirustek = m_n.Vyber(m_p.vsechnyKnihy)->nPrirustek;
    } else {
        h.nPrirustek = 99999999 - qint32(m_n.Cislo(0, 3));
    }
    h.nDatum = DatumNaCislo(m_n.Sance(0.05) ? Datum(-1, 30) : Datum(4000, 0));
    h.strNazev = Veta(6, 128);
    h.strAutor = m_n.Vyber(aJmena) + QLatin1Char(' ') + m_n.Vyber(aPrijmeni);
    h.nIdKategorie = KategorieKnihy();
    if (m_n.Sance(0.6)) {
        h.strVydavatel = Veta(3, 128);
        h.bIsVydavatel = true;
    }
    if (m_n.Sance(0.7)) {
        const qint64 n = m_n.Cislo(0, 99);
        h.nRok = n < 95 ? qint32(m_n.Cislo(1900, 2025)) : n < 98 ? 0 : 2147483647;
        h.bIsRok = true;
    }
    if (m_n.Sance(0.6)) {
        const qint64 n = m_n.Cislo(0, 99);
        h.nStrany = n < 95 ? qint32(m_n.Cislo(1, 1500)) : n < 98 ? 0 : 99999999;
        h.bIsStrany = true;
    }
    h.fCena = Cena();
    if (m_n.Sance(0.5)) {
        // The form's list keeps its keywords in order, each once whatever its letter case.
        QStringList slova;
        const qint64 nSlov = m_n.Cislo(1, 4);
        for (qint64 i = 0; i < nSlov; ++i) {
            QString strSlovo = m_n.Sance(0.03) ? Veta(40, 128) : Slovo();
            // Spellings with the same KlicTextu count as one word and the repeat is dropped, so
            // fewer than nSlov words can remain.
            if (!std::any_of(slova.begin(), slova.end(), [&strSlovo](const QString& s) {
                    return CModelKnihovny::KlicTextu(s) == CModelKnihovny::KlicTextu(strSlovo);
                })) {
                slova.append(strSlovo);
            }
        }
        // The plain sort puts capital letters first: atlas and Kytice are stored as
        // "~Kytice~~atlas~", with two marks between neighbours.
        slova.sort();
        for (const QString& strSlovo : slova) {
            h.strSlova += QLatin1Char('~') + strSlovo + QLatin1Char('~');
        }
        h.bIsSlova = true;
    }
    if (m_n.Sance(0.35)) {
        h.strAnotace = Anotace();
        h.bIsAnotace = true;
    }
    return h;
}

// Starts from the values stored with the book and replaces a few of them. About 15 in 100
// corrections name a discarded or unknown book instead and bring entirely new values, as there is
// no loaded row to start from.
SOpravaKnihy CGenerator::OpravaKnihy() {
    SOpravaKnihy o;
    const qint64 n = m_n.Cislo(0, 99);
    if (n >= 85 || m_p.fondKnihy.isEmpty()) {
        o.strKod = n < 92 ? KodKnihy(m_p.vyrazeneKnihy) : NeznamyKod();
        o.hodnoty = NoveHodnoty();
        return o;
    }
    const SRadekKnihy& kniha = *m_n.Vyber(m_p.fondKnihy);
    o.strKod = Napsany(kniha.strKod);
    SHodnotyKnihy& h = o.hodnoty;
    // o.strKod names the book to correct, possibly in other letter case; h.strKod is the code it
    // is to have afterwards, so it starts as stored.
    h.strKod = kniha.strKod;
    h.nPrirustek = kniha.nPrirustek;
    h.nDatum = kniha.nDatumPorizeni;
    h.strNazev = kniha.strNazev;
    h.strAutor = kniha.strAutor;
    h.nIdKategorie = kniha.nIdKategorie;
    h.fCena = kniha.fCena;
    h.bIsVydavatel = kniha.bIsVydavatel;
    h.bIsRok = kniha.bIsRokVydani;
    h.bIsStrany = kniha.bIsPocetStran;
    h.bIsAnotace = kniha.bIsAnotace;
    h.bIsSlova = kniha.bIsKlicoveSlovo;
    // A value whose flag is off goes in as empty or -1, whatever the row holds.
    h.strVydavatel = kniha.bIsVydavatel ? kniha.strVydavatel : QString();
    h.nRok = kniha.bIsRokVydani ? kniha.nRokVydani : -1;
    h.nStrany = kniha.bIsPocetStran ? kniha.nPocetStran : -1;
    h.strAnotace = kniha.bIsAnotace ? kniha.strAnotace : QString();
    h.strSlova = kniha.bIsKlicoveSlovo ? kniha.strKlicovaSlova : QString();

    // The full set is drawn even if no change follows; with 0 changes the book's values go in as
    // they were loaded. A field can come up twice, so three rounds may change fewer than three.
    const SHodnotyKnihy jine = NoveHodnoty();
    const qint64 nZmen = m_n.Cislo(0, 3);
    for (qint64 i = 0; i < nZmen; ++i) {
        switch (m_n.Cislo(0, 10)) {
        case 0:
            h.strNazev = jine.strNazev;
            break;
        case 1:
            h.strAutor = jine.strAutor;
            break;
        case 2: {
            // One in four changes the letter case alone, one in four takes the code of some book,
            // possibly its own, and the rest get a new one. The new number comes from the book's
            // id: 10 gives 10 * 7 + 3 = 73.
            const qint64 nKod = m_n.Cislo(0, 3);
            h.strKod = nKod == 0   ? JinaVelikost(kniha.strKod)
                       : nKod == 1 ? KodKnihy(m_p.vsechnyKnihy)
                                   : NovyKod(QStringLiteral("O"), kniha.nIdKnihy * 7 + 3, 32);
            break;
        }
        case 3:
            h.nPrirustek = jine.nPrirustek;
            break;
        case 4: {
            // A lent book may not get an acquisition date after its loan.
            const SRadekVypujcky* pVypujcka = m_model.OtevrenaVypujcka(kniha);
            h.nDatum = pVypujcka != nullptr && m_n.Sance(0.5)
                           ? DnuPozdeji(pVypujcka->nDatumPujcky, int(m_n.Cislo(0, 3)))
                           : jine.nDatum;
            break;
        }
        case 5:
            h.nIdKategorie = jine.nIdKategorie;
            break;
        case 6:
            h.strVydavatel = jine.strVydavatel;
            h.bIsVydavatel = jine.bIsVydavatel;
            break;
        case 7:
            h.nRok = jine.nRok;
            h.bIsRok = jine.bIsRok;
            h.nStrany = jine.nStrany;
            h.bIsStrany = jine.bIsStrany;
            break;
        case 8:
            h.fCena = jine.fCena;
            break;
        case 9:
            h.strSlova = jine.strSlova;
            h.bIsSlova = jine.bIsSlova;
            break;
        default:
            h.strAnotace = jine.strAnotace;
            h.bIsAnotace = jine.bIsAnotace;
            break;
        }
    }
    return o;
}

SVyrazeni CGenerator::Vyrazeni() {
    SVyrazeni o;
    const qint64 nKnih = m_n.Cislo(1, 8);
    // A book is not taken off its list when picked, so it can come twice by chance as well as
    // through the last branch.
    for (qint64 i = 0; i < nKnih; ++i) {
        const qint64 n = m_n.Cislo(0, 99);
        if (n < 72 && !m_p.voleneKnihy.isEmpty()) {
            o.kody.append(KodKnihy(m_p.voleneKnihy));
        } else if (n < 82 && !m_p.pujceneKnihy.isEmpty()) {
            o.kody.append(KodKnihy(m_p.pujceneKnihy));
        } else if (n < 90 || o.kody.isEmpty()) {
            o.kody.append(m_n.Sance(0.5) ? KodKnihy(m_p.vyrazeneKnihy) : NeznamyKod());
        } else {
            o.kody.append(JinaVelikost(m_n.Vyber(o.kody)));
        }
    }
    const qint64 n = m_n.Cislo(0, 99);
    // Of 100 discard days 86 are today, 7 lie 1 to 3000 days back, 3 are invalid and 4 lie 1 to 5
    // days ahead.
    o.datum = n < 86 ? m_dnes : n < 93 ? Datum(3000, -1) : n < 96 ? QDate() : Datum(-1, 5);
    return o;
}

SZruseniVyrazeni CGenerator::ZruseniVyrazeni() {
    SZruseniVyrazeni o;
    // Of 100 codes 86 belong to a discarded book, 8 to one that is not discarded and 6 are
    // unknown; without discarded books the first share goes to the second.
    const qint64 n = m_n.Cislo(0, 99);
    o.strKod = n < 86 && !m_p.vyrazeneKnihy.isEmpty() ? KodKnihy(m_p.vyrazeneKnihy)
               : n < 94                               ? KodKnihy(m_p.fondKnihy)
                                                      : NeznamyKod();
    // The dialog offers the active categories only.
    if (!m_p.aktivniKategorie.isEmpty() && m_n.Sance(0.95)) {
        // Skipped in 5 of 100 cases and when no category is active; nIdKategorie then keeps its
        // initial value.
        o.nIdKategorie = m_n.Vyber(m_p.aktivniKategorie)->nIdKategorie;
    }
    return o;
}

SUdajeKlienta CGenerator::NoveUdaje() {
    SUdajeKlienta u;
    // Of 100 codes 86 are new, 8 repeat an active client's in other letter case and 6 repeat a
    // removed client's exactly. Without active clients the code is new; without removed ones their
    // share goes to the active.
    const qint64 nKod = m_n.Cislo(0, 99);
    if (nKod < 86 || m_p.aktivniKlienti.isEmpty()) {
        u.strKod = NovyKod(QStringLiteral("Č"), m_d.ids.nLide, 32);
    } else if (nKod < 94 || m_p.odstraneniKlienti.isEmpty()) {
        u.strKod = JinaVelikost(m_n.Vyber(m_p.aktivniKlienti)->strKod);
    } else {
        u.strKod = m_n.Vyber(m_p.odstraneniKlienti)->strKod;
    }
    u.strJmeno = m_n.Sance(0.03) ? Veta(30, 64) : m_n.Vyber(aJmena);
    u.strPrijmeni = m_n.Sance(0.03) ? Veta(30, 64) : m_n.Vyber(aPrijmeni);
    if (m_n.Sance(0.4)) {
        u.bRozsirene = true;
        if (m_n.Sance(0.6)) {
            u.strDoklad = QStringLiteral("OP %1").arg(m_n.Cislo(100000, 999999999));
        }
        if (m_n.Sance(0.5)) {
            u.strAdresa = Veta(3, 64) + QLatin1Char('\n') +
                          QStringLiteral("%1 Ústí nad Labem").arg(m_n.Cislo(10000, 79999));
        }
        if (m_n.Sance(0.4)) {
            u.strFunkce = m_n.Vyber(aFunkce);
        }
        if (m_n.Sance(0.5)) {
            // 3000 to 30000 days back is an age of roughly 8 to 82 years. The date and its text
            // are set as a pair and have to agree.
            u.narozeni = Datum(30000, -3000);
            u.strNarozeni = DatumNaText(u.narozeni);
        }
    }
    return u;
}

SOpravaKlienta CGenerator::OpravaKlienta() {
    SOpravaKlienta o;
    const qint64 n = m_n.Cislo(0, 99);
    if (n >= 85 || m_p.aktivniKlienti.isEmpty()) {
        o.strKod = n < 92 && !m_p.odstraneniKlienti.isEmpty()
                       ? m_n.Vyber(m_p.odstraneniKlienti)->strKod
                       : NeznamyKod();
        o.udaje = NoveUdaje();
        return o;
    }
    const SRadekKlienta& klient = *m_n.Vyber(m_p.aktivniKlienti);
    o.strKod = Napsany(klient.strKod);
    // As the dialog loads the client: the optional values only where their flag is on.
    SUdajeKlienta& u = o.udaje;
    u.strKod = klient.strKod;
    u.strJmeno = klient.strJmeno;
    u.strPrijmeni = klient.strPrijmeni;
    u.bRozsirene = klient.bRozsirene;
    u.strDoklad = klient.bIsDoklad ? klient.strDoklad : QString();
    u.strAdresa = klient.bIsAdresa ? klient.strAdresa : QString();
    u.strFunkce = klient.bIsFunkce ? klient.strFunkce : QString();
    if (klient.bIsNarozeni) {
        u.narozeni = CisloNaDatum(klient.nDatumNarozeni);
        u.strNarozeni = DatumNaText(u.narozeni);
    }
    const SUdajeKlienta jine = NoveUdaje();
    const qint64 nZmen = m_n.Cislo(0, 3);
    for (qint64 i = 0; i < nZmen; ++i) {
        switch (m_n.Cislo(0, 6)) {
        case 0:
            u.strJmeno = jine.strJmeno;
            break;
        case 1:
            u.strPrijmeni = jine.strPrijmeni;
            break;
        case 2: {
            const qint64 nKod = m_n.Cislo(0, 3);
            u.strKod = nKod == 0 ? JinaVelikost(klient.strKod)
                       : nKod == 1 && !m_p.aktivniKlienti.isEmpty()
                           ? m_n.Vyber(m_p.aktivniKlienti)->strKod
                           : NovyKod(QStringLiteral("P"), klient.nIdLide * 7 + 3, 32);
            break;
        }
        case 3:
            // The switch off empties the four fields.
            u.bRozsirene = !u.bRozsirene;
            // Switching on leaves the fields as they are; a later round through the default case
            // can fill them.
            if (!u.bRozsirene) {
                u.strDoklad.clear();
                u.strAdresa.clear();
                u.strFunkce.clear();
                u.strNarozeni.clear();
                u.narozeni = QDate();
            }
            break;
        default:
            // Three of seven draws land here. The four values are taken as a block, empty ones
            // included, and left alone while the switch is off, so a client without extended data
            // does not get any.
            if (u.bRozsirene) {
                u.strDoklad = jine.strDoklad;
                u.strAdresa = jine.strAdresa;
                u.strFunkce = jine.strFunkce;
                u.strNarozeni = jine.strNarozeni;
                u.narozeni = jine.narozeni;
            }
            break;
        }
    }
    return o;
}

// Splits the active clients by whether a lent book carries their id, then picks: 55 in 100 without
// books, 22 with books, 11 already removed and 12 unknown. An empty group passes its share down
// the chain.
SOdstraneniKlienta CGenerator::OdstraneniKlienta() {
    QList<const SRadekKlienta*> bezKnih;
    QList<const SRadekKlienta*> sKnihami;
    for (const SRadekKlienta* pKlient : m_p.aktivniKlienti) {
        const bool bMaKnihu =
            std::any_of(m_p.pujceneKnihy.begin(), m_p.pujceneKnihy.end(),
                        [pKlient](const SRadekKnihy* k) { return k->nIdLide == pKlient->nIdLide; });
        (bMaKnihu ? sKnihami : bezKnih).append(pKlient);
    }
    const qint64 n = m_n.Cislo(0, 99);
    if (n < 55 && !bezKnih.isEmpty()) {
        return {Napsany(m_n.Vyber(bezKnih)->strKod)};
    }
    if (n < 77 && !sKnihami.isEmpty()) {
        return {m_n.Vyber(sKnihami)->strKod};
    }
    if (n < 88 && !m_p.odstraneniKlienti.isEmpty()) {
        return {m_n.Vyber(m_p.odstraneniKlienti)->strKod};
    }
    return {NeznamyKod()};
}

// Of 100 names 86 are new, 8 repeat an active one in other letter case and 6 a removed one as it
// stands. Without active categories the name is new.
QString CGenerator::NazevKategorie() {
    const qint64 n = m_n.Cislo(0, 99);
    if (n >= 86 && !m_p.aktivniKategorie.isEmpty()) {
        return n < 94 || m_p.odstraneneKategorie.isEmpty()
                   ? JinaVelikost(m_n.Vyber(m_p.aktivniKategorie)->strNazev)
                   : m_n.Vyber(m_p.odstraneneKategorie)->strNazev;
    }
    if (m_n.Sance(0.05)) {
        return NovyKod(QStringLiteral("Kategorie "), m_d.ids.nKategorie, 128);
    }
    // The counter at the end tells apart names made of the same two words, such as "lesa atlas 12"
    // and "lesa atlas 13".
    return Slovo() + QLatin1Char(' ') + Slovo() + QLatin1Char(' ') +
           QString::number(m_d.ids.nKategorie);
}

SPrejmenovaniKategorie CGenerator::PrejmenovaniKategorie() {
    SPrejmenovaniKategorie o;
    const SRadekKategorie& kategorie = *m_n.Vyber(m_p.aktivniKategorie);
    o.nIdKategorie = kategorie.nIdKategorie;
    const qint64 n = m_n.Cislo(0, 99);
    // Of 100 names 80 are a word with a number, such as "atlas (512)", 6 the present name, 4 that
    // name in other letter case, and 10 come from NazevKategorie, which can give another
    // category's name.
    o.strNazev = n < 80   ? Slovo() + QStringLiteral(" (%1)").arg(m_n.Cislo(1, 99999))
                 : n < 86 ? kategorie.strNazev
                 : n < 90 ? JinaVelikost(kategorie.strNazev)
                          : NazevKategorie();
    return o;
}

SOdstraneniKategorie CGenerator::OdstraneniKategorie() {
    QList<const SRadekKategorie*> prazdne;
    // Discarded books are not counted, so a category that holds nothing else also passes as empty.
    for (const SRadekKategorie* pKategorie : m_p.aktivniKategorie) {
        if (std::none_of(m_p.fondKnihy.begin(), m_p.fondKnihy.end(), [pKategorie](const auto* k) {
                return k->nIdKategorie == pKategorie->nIdKategorie;
            })) {
            prazdne.append(pKategorie);
        }
    }
    // Keep a few categories for the books to come.
    if (!prazdne.isEmpty() && m_p.aktivniKategorie.size() > 3 && m_n.Sance(0.6)) {
        return {m_n.Vyber(prazdne)->nIdKategorie};
    }
    return {m_n.Vyber(m_p.aktivniKategorie)->nIdKategorie};
}

SPresunKnih CGenerator::PresunKnih() {
    SPresunKnih o;
    o.nLeva = m_n.Vyber(m_p.aktivniKategorie)->nIdKategorie;
    // Ends because Vstup asks for at least two active categories first.
    do {
        o.nPrava = m_n.Vyber(m_p.aktivniKategorie)->nIdKategorie;
    } while (o.nPrava == o.nLeva);
    // The two lists as the dialog shows them while the arrows move the selections.
    QList<qint32> leva;
    QList<qint32> prava;
    for (const SRadekKnihy* pKniha : m_p.fondKnihy) {
        if (pKniha->nIdKategorie == o.nLeva) {
            leva.append(pKniha->nIdKnihy);
        } else if (pKniha->nIdKategorie == o.nPrava) {
            prava.append(pKniha->nIdKnihy);
        }
    }
    const qint64 nStisku = m_n.Cislo(1, 3);
    for (qint64 i = 0; i < nStisku; ++i) {
        SPresunVyberu presun;
        presun.bDoprava = m_n.Sance(0.5);
        QList<qint32>& zdroj = presun.bDoprava ? leva : prava;
        QList<qint32>& cil = presun.bDoprava ? prava : leva;
        // takeAt moves the next book to place j, so j advances just when a book stays: taking 1
        // from 1, 2, 3 leaves 2 at place 0. Books moved by one press are in the other list for the
        // next and may go back.
        for (qsizetype j = 0; j < zdroj.size();) {
            if (m_n.Sance(0.4)) {
                presun.knihy.append(zdroj.at(j));
                cil.append(zdroj.takeAt(j));
            } else {
                ++j;
            }
        }
        o.presuny.append(presun);
    }
    return o;
}

SZmenaNastaveni CGenerator::ZmenaNastaveni() {
    SZmenaNastaveni o;
    SNastaveniKnihovny& n = o.nastaveni;
    n.nTiskPujcky = quint16(m_n.Cislo(0, 2));
    n.nTiskVraceni = quint16(m_n.Cislo(0, 2));
    n.bNeomezovat = m_n.Sance(0.15);
    // Unlimited loans go with 0 days; 5 in 100 limited settings also get 0, the others 1 to 120.
    n.nDnuVypujcky = n.bNeomezovat ? 0 : qint32(m_n.Sance(0.05) ? 0 : m_n.Cislo(1, 120));
    n.bCteckaKodu = m_n.Sance(0.3);
    return o;
}

} // namespace

// A new generator for each call keeps the pick lists in step with the model as it is now.
SOperace VytvorOperaci(const CModelKnihovny& model, CNahoda& nahoda) {
    return CGenerator(model, nahoda).Vytvor();
}
