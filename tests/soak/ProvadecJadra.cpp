/*
 * Performs the soak's operations by calling the core's functions on the live database, in the
 * order in which the screens would call them. Proved sets the clock to the operation's day and
 * hands the inputs to one method per kind, which appends the number of each message to the shared
 * result; 0 from a core function means that it has nothing to report. The open database and the
 * loaded settings last from one operation to the next. Backup and restore close the database to
 * work with its file and open it again through Otevri.
 */
#include "soak/ProvadecJadra.h"

#include "backup/CestyZalohy.h"
#include "backup/CteniZalohy.h"
#include "backup/KontrolaObsahu.h"
#include "backup/NahradaDatabaze.h"
#include "backup/Soubor.h"
#include "backup/ZapisZalohy.h"
#include "common/Datum.h"
#include "common/Hodiny.h"
#include "data/DatabazovaChyba.h"
#include "operace/CteniKategorii.h"
#include "operace/CteniKlientu.h"
#include "operace/HledaniKlienta.h"
#include "operace/HledaniKnihy.h"
#include "operace/KontrolaKnihy.h"
#include "operace/NovaKniha.h"
#include "operace/OpravaKnihy.h"
#include "operace/ProdlouzeniVypujcky.h"
#include "operace/PujceniKnih.h"
#include "operace/VraceniKnih.h"
#include "operace/VyrazeniKnih.h"
#include "operace/ZmenyKategorii.h"
#include "operace/ZmenyKlientu.h"
#include "operace/ZruseniVyrazeni.h"
#include "soak/SberZprav.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <map>

namespace {

// The form's checks that read the database, in the form's order: 0 or the message.
int KontrolaFormulare(CDatabaze& db, const SKontrolaKnihy& kontrola, const SHodnotyKnihy& h) {
    // The first check with a message ends the form's checking, so one attempt to save gives one
    // message even when several values are wrong.
    if (const int nZprava = KontrolaDuplicitKnihy(db, kontrola, h.strKod, h.nPrirustek)) {
        return nZprava;
    }
    if (const int nZprava = KontrolaPorizeniKnihy(db, kontrola, h.nDatum)) {
        return nZprava;
    }
    return KontrolaKategorieKnihy(db, h.nIdKategorie);
}

} // namespace

// A database that cannot be opened or settings that cannot be read end the construction with an
// exception, so an existing object has started with both.
CProvadecJadra::CProvadecJadra() {
    m_db.Open(ZivaDatabaze());
    if (!m_nastaveni.Nacti()) {
        throw CDatabazovaChyba(QStringLiteral("Nastavení %1 nelze načíst.")
                                   .arg(QString::fromLatin1(CNastaveni::szSoubor)));
    }
}

SVysledekOperace CProvadecJadra::Proved(const SOperace& operace) {
    // The clock must be set before the operation runs: Pujc, for one, counts the proposed return
    // date from CHodiny::Dnes().
    CHodiny::Nastav(QDateTime(operace.dnes, QTime(10, 0)));
    SVysledekOperace v;
    // What the core shows itself (the backup's writer and reader) lands among the page's own.
    const CSberZprav sber(v.zpravy);
    std::visit(SPretizeni{
                   [&](const SPujceni& o) { Pujc(o, v); },
                   [&](const SVraceni& o) { Vrat(o, v); },
                   [&](const SProdlouzeni& o) { Prodluz(o, v); },
                   [&](const SNovaKniha& o) { VlozKnihu(o, v); },
                   [&](const SOpravaKnihy& o) { OpravKnihu(o, v); },
                   [&](const SVymazaniKnihy& o) { VymazKnihu(o, v); },
                   [&](const SVyrazeni& o) { Vyrad(o, v); },
                   [&](const SZruseniVyrazeni& o) { ZrusVyrazeni(o, v); },
                   [&](const SNovyKlient& o) { VlozKlienta(o, v); },
                   [&](const SOpravaKlienta& o) { OpravKlienta(o, v); },
                   [&](const SOdstraneniKlienta& o) { OdstranKlienta(o, v); },
                   [&](const SNovaKategorie& o) { VlozKategorii(o, v); },
                   [&](const SPrejmenovaniKategorie& o) { PrejmenujKategorii(o, v); },
                   [&](const SOdstraneniKategorie& o) { OdstranKategorii(o, v); },
                   [&](const SPresunKnih& o) { Presun(o, v); },
                   [&](const SZaloha&) { Zalohuj(v); },
                   [&](const SObnova&) { Obnov(v); },
                   [&](const SZmenaNastaveni& o) { ZmenNastaveni(o, v); },
               },
               operace.vstup);
    return v;
}

// A refused book is left out with its message and the next one is tried, so the loan can still be
// stored with the remaining books.
void CProvadecJadra::Pujc(const SPujceni& o, SVysledekOperace& v) {
    QList<SKnihaKPujceni> pripravene;
    for (const SKnihaKPujcce& k : o.knihy) {
        SNalezenaKniha kniha;
        // The lookup takes the page's own numbers; Vyrad passes 45, 46 and 47 to the same
        // function.
        if (const int nZprava = HledejKnihuPodleKodu(m_db, k.strKod, {57, 58, 59}, kniha)) {
            v.zpravy.append(nZprava);
            continue;
        }
        // Compared by the book's id, not by the typed code, because the same code may come twice
        // in different letter case. The check stands before LzePujcit, so a repeated book gives 61
        // and nothing else.
        if (std::any_of(pripravene.begin(), pripravene.end(), [&kniha](const SKnihaKPujceni& p) {
                return p.nIdKnihy == kniha.nIdKnihy;
            })) {
            v.zpravy.append(61);
            continue;
        }
        if (const int nZprava = LzePujcit(m_db, kniha.nIdKnihy)) {
            v.zpravy.append(nZprava);
            continue;
        }
        // The page proposes the return date from the settings after each added book.
        qint32 nDatumMax = nZadneDatum;
        // Vychozi with limiting on counts nDnuVypujcky from today, and Zadana takes the typed
        // date. Bez, and Vychozi with bNeomezovat set, keep nZadneDatum, which means no latest
        // date.
        if (k.lhuta == ELhuta::Vychozi && m_nastaveni.bNeomezovat == 0) {
            nDatumMax = DatumNaCislo(DnuPozdeji(CHodiny::Dnes(), m_nastaveni.nDnuVypujcky));
        } else if (k.lhuta == ELhuta::Zadana) {
            // An invalid typed date refuses this book alone; those already prepared stay.
            if (!k.datum.isValid()) {
                v.zpravy.append(66);
                continue;
            }
            nDatumMax = DatumNaCislo(k.datum);
        }
        pripravene.append({kniha.nIdKnihy, nDatumMax, kniha.nDatumPorizeni});
    }
    // Stays -1 both when no code was given and when the lookup failed. The store is called in
    // either case, so a failed lookup can be followed by a second message from PujcKnihy.
    qint32 nIdKlienta = -1;
    if (!o.strKlient.isEmpty()) {
        SKlientPultu klient;
        if (const int nZprava = HledejKlientaPodleKodu(m_db, o.strKlient, true, klient)) {
            v.zpravy.append(nZprava);
        } else {
            nIdKlienta = klient.nIdKlienta;
        }
    }
    qint32 nCislo = -1;
    // Called even with an empty list or without a client: refusing those is left to the store, as
    // it is when the operator presses the button.
    if (const int nZprava = PujcKnihy(m_db, nIdKlienta, o.datum, pripravene, nCislo)) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::Vrat(const SVraceni& o, SVysledekOperace& v) {
    QList<SVracenaKniha> pripravene;
    qint32 nDatumVraceni = nZadneDatum;
    for (const QString& strKod : o.kody) {
        // Until the batch has its return date each lookup is offered the operation's date; after
        // that the fixed one is used for the remaining books.
        const QDate datum = nDatumVraceni == nZadneDatum ? o.datum : CisloNaDatum(nDatumVraceni);
        SKnihaKVraceni nalez;
        const int nZprava = HledejKnihuKVraceni(m_db, strKod, datum, nalez);
        // Taken over before the message is looked at, so a lookup that refuses the book can still
        // fix the date. If it leaves nZadneDatum, the next code is offered o.datum again.
        if (nDatumVraceni == nZadneDatum) {
            nDatumVraceni = nalez.nDatumVraceni;
        }
        if (nZprava != 0) {
            v.zpravy.append(nZprava);
            continue;
        }
        // The delay is recorded before the checks below, so a book that they refuse still has its
        // entry. Typing one lent book twice gives two delays, message 77 and a single book to
        // store.
        v.prodleni.append(nalez.nProdleni);
        const SNalezenaKniha& kniha = nalez.kniha;
        if (kniha.nIdKlienta == -1) {
            v.zpravy.append(75);
        } else if (nDatumVraceni < nalez.nDatumPujcky) {
            v.zpravy.append(84);
        } else if (std::any_of(
                       pripravene.begin(), pripravene.end(),
                       [&kniha](const SVracenaKniha& p) { return p.nIdKnihy == kniha.nIdKnihy; })) {
            v.zpravy.append(77);
        } else {
            // The loan's ids and dates are those found at the lookup, so the store gets what the
            // page would have on its list.
            pripravene.append({kniha.nIdKnihy, kniha.nIdKlienta, kniha.nIdVypujcky, nDatumVraceni,
                               nalez.nDatumMax, nalez.nDatumPujcky, nalez.bOmezovat});
        }
    }
    qint32 nCislo = -1;
    if (const int nZprava = VratKnihy(m_db, pripravene, nCislo)) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::Prodluz(const SProdlouzeni& o, SVysledekOperace& v) {
    SVypujckaKnihy vypujcka;
    int nZprava = NajdiVypujcku(m_db, o.strKod, vypujcka);
    // The message doubles as the state of the sequence: each step runs only while it is 0, so the
    // first refusal skips the rest and is the one reported.
    if (nZprava == 0) {
        nZprava = ProdluzVypujcku(m_db, vypujcka, o.datum);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::VlozKnihu(const SNovaKniha& o, SVysledekOperace& v) {
    // A new book has no record of its own yet, so the check gets default values; OpravKnihu fills
    // in the id, accession number and loan of the loaded book.
    int nZprava = KontrolaFormulare(m_db, {}, o.hodnoty);
    if (nZprava == 0) {
        qint32 nId = -1;
        // The :: is needed because the method of the same name hides the core's function inside
        // the class.
        nZprava = ::VlozKnihu(m_db, o.hodnoty, nId);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::OpravKnihu(const SOpravaKnihy& o, SVysledekOperace& v) {
    SKnihaKOprave kniha;
    int nZprava = NactiKnihuKOprave(m_db, o.strKod, kniha);
    if (nZprava == 0) {
        // The checks run before the comparison with the loaded values, so an unchanged book can
        // still give a message.
        nZprava = KontrolaFormulare(
            m_db, {kniha.nIdKnihy, kniha.hodnoty.nPrirustek, kniha.nIdVypujcky}, o.hodnoty);
    }
    // Values equal to the loaded ones are not saved.
    if (nZprava == 0 && !(o.hodnoty == kniha.hodnoty)) {
        nZprava = ::OpravKnihu(m_db, kniha.nIdKnihy, o.hodnoty);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::VymazKnihu(const SVymazaniKnihy& o, SVysledekOperace& v) {
    SKnihaKOprave kniha;
    int nZprava = NactiKnihuKOprave(m_db, o.strKod, kniha);
    if (nZprava == 0) {
        // The typed code serves to load the book; the deletion itself goes by the id found.
        nZprava = ::VymazKnihu(m_db, kniha.nIdKnihy);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

// Prepares the whole list first and writes afterwards. Refusals of single books leave the others
// on the list, while 54, 55 and 86 end the operation before anything is written.
void CProvadecJadra::Vyrad(const SVyrazeni& o, SVysledekOperace& v) {
    struct SPripravena {
        qint32 nIdKnihy;
        qint32 nDatumPorizeni;
    };
    QList<SPripravena> pripravene;
    for (const QString& strKod : o.kody) {
        SNalezenaKniha kniha;
        if (const int nZprava = HledejKnihuPodleKodu(m_db, strKod, {45, 46, 47}, kniha)) {
            v.zpravy.append(nZprava);
            continue;
        }
        if (std::any_of(pripravene.begin(), pripravene.end(),
                        [&kniha](const SPripravena& p) { return p.nIdKnihy == kniha.nIdKnihy; })) {
            v.zpravy.append(51);
            continue;
        }
        // Needed for the call only; the page would show them in its list.
        QString strNazev;
        QString strAutor;
        if (const int nZprava = KnihaKVyrazeni(m_db, kniha.nIdKnihy, strNazev, strAutor)) {
            v.zpravy.append(nZprava);
            continue;
        }
        pripravene.append({kniha.nIdKnihy, kniha.nDatumPorizeni});
    }
    if (pripravene.isEmpty()) {
        v.zpravy.append(54);
        return;
    }
    if (!o.datum.isValid()) {
        v.zpravy.append(55);
        return;
    }
    const qint32 nDatum = DatumNaCislo(o.datum);
    // One book acquired after the chosen day refuses the whole batch; one acquired on that very
    // day passes.
    if (std::any_of(pripravene.begin(), pripravene.end(),
                    [nDatum](const SPripravena& p) { return p.nDatumPorizeni > nDatum; })) {
        v.zpravy.append(86);
        return;
    }
    // The books are written one call at a time, and the first message ends the loop with the
    // earlier books already handled.
    for (const SPripravena& p : pripravene) {
        if (const int nZprava = VyradKnihu(m_db, p.nIdKnihy, nDatum)) {
            v.zpravy.append(nZprava);
            return;
        }
    }
}

void CProvadecJadra::ZrusVyrazeni(const SZruseniVyrazeni& o, SVysledekOperace& v) {
    SVyrazenaKniha kniha;
    int nZprava = NajdiVyrazenouKnihu(m_db, o.strKod, kniha);
    // Asked only once the book is found, so an unknown code with no category chosen gives the
    // lookup's message and not 124.
    if (nZprava == 0 && o.nIdKategorie == -1) {
        nZprava = 124;
    }
    if (nZprava == 0) {
        nZprava = ::ZrusVyrazeni(m_db, kniha.nIdKnihy, o.nIdKategorie);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::VlozKlienta(const SNovyKlient& o, SVysledekOperace& v) {
    // A copy, because the presence flags are computed into it and the operation's inputs are
    // const.
    SUdajeKlienta udaje = o.udaje;
    int nZprava = StavKoduKlienta(m_db, udaje.strKod);
    if (nZprava == 0) {
        // Must come before the store: the inputs bring the texts, and the flags are derived from
        // them here.
        udaje.SpoctiPritomnost();
        qint32 nId = -1;
        nZprava = ::VlozKlienta(m_db, udaje, nId);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::OpravKlienta(const SOpravaKlienta& o, SVysledekOperace& v) {
    qint32 nId = -1;
    SUdajeKlienta puvodni;
    int nZprava = NactiKlienta(m_db, o.strKod, nId, puvodni);
    SUdajeKlienta udaje = o.udaje;
    // The dialog checks a changed code only, compared exactly.
    if (nZprava == 0 && udaje.strKod != puvodni.strKod) {
        nZprava = StavKoduKlienta(m_db, udaje.strKod);
    }
    if (nZprava == 0) {
        udaje.SpoctiPritomnost();
        // Gets the code as it was loaded beside the new values, since the code itself may be among
        // the changes.
        nZprava = ::OpravKlienta(m_db, puvodni.strKod, udaje, nId);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::OdstranKlienta(const SOdstraneniKlienta& o, SVysledekOperace& v) {
    qint32 nId = -1;
    // Checks that the client may go and finds the id that the deletion needs.
    int nZprava = OverOdstraneniKlienta(m_db, o.strKod, nId);
    if (nZprava == 0) {
        nZprava = ::OdstranKlienta(m_db, nId);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::VlozKategorii(const SNovaKategorie& o, SVysledekOperace& v) {
    int nZprava = StavNazvuKategorie(m_db, o.strNazev);
    if (nZprava == 0) {
        qint32 nId = -1;
        nZprava = ::VlozKategorii(m_db, o.strNazev, nId);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::PrejmenujKategorii(const SPrejmenovaniKategorie& o, SVysledekOperace& v) {
    // The dialog's list names the category as it is stored.
    QList<SKategorie> kategorie;
    int nZprava = NactiKategorie(m_db, kategorie);
    const auto it = std::find_if(kategorie.begin(), kategorie.end(),
                                 [&o](const SKategorie& k) { return k.nId == o.nIdKategorie; });
    // Message 4 for a category not in the list also guards the use of the iterator below: it is
    // dereferenced only while nZprava is 0, and then it points to a found category.
    if (nZprava == 0 && it == kategorie.end()) {
        nZprava = 4;
    }
    if (nZprava == 0) {
        nZprava = StavNazvuKategorie(m_db, o.strNazev);
    }
    if (nZprava == 0) {
        qint32 nId = -1;
        // The stored name identifies the category to the core, not the id from the operation.
        nZprava = ::PrejmenujKategorii(m_db, it->strNazev, o.strNazev, nId);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::OdstranKategorii(const SOdstraneniKategorie& o, SVysledekOperace& v) {
    // The check has to pass before the deletion is called, and its message is then the only one.
    int nZprava = OverOdstraneniKategorie(m_db, o.nIdKategorie);
    if (nZprava == 0) {
        nZprava = ::OdstranKategorii(m_db, o.nIdKategorie);
    }
    if (nZprava != 0) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::Presun(const SPresunKnih& o, SVysledekOperace& v) {
    // Each book as the dialog's rows hold it: the category it has in the database, and the
    // side it is on now.
    struct SRadek {
        qint32 nVDatabazi;
        qint32 nStrana;
    };
    // Keyed by the book's id, so each book has one row, and the moves are later listed in
    // ascending id whatever the order of the presses.
    std::map<qint32, SRadek> radky;
    for (const qint32 nKategorie : {o.nLeva, o.nPrava}) {
        QList<SKnihaKategorie> knihy;
        if (const int nZprava = NactiKnihyKategorie(m_db, nKategorie, knihy)) {
            v.zpravy.append(nZprava);
            return;
        }
        for (const SKnihaKategorie& kniha : knihy) {
            radky[kniha.nId] = {kniha.nKategorie, nKategorie};
        }
    }
    for (const SPresunVyberu& presun : o.presuny) {
        const qint32 nZdroj = presun.bDoprava ? o.nLeva : o.nPrava;
        for (const qint32 nId : presun.knihy) {
            // A selected book that is unknown or not on the side the arrow starts from is passed
            // over, as it could not be selected there in the dialog.
            if (const auto it = radky.find(nId);
                it != radky.end() && it->second.nStrana == nZdroj) {
                it->second.nStrana = presun.bDoprava ? o.nPrava : o.nLeva;
            }
        }
    }
    QList<SPresunKnihy> presuny;
    for (const auto& [nId, radek] : radky) {
        // Only the final side counts. A book stored in category 3 that goes to 5 and back ends
        // with 3 on both sides of the comparison and is not written.
        if (radek.nVDatabazi != radek.nStrana) {
            presuny.append({nId, radek.nStrana, radek.nVDatabazi});
        }
    }
    if (const int nZprava = PresunKnihy(m_db, presuny)) {
        v.zpravy.append(nZprava);
    }
}

void CProvadecJadra::Zalohuj(SVysledekOperace& v) {
    const QString strCil = VychoziZaloha();
    QDir().mkpath(SlozkaExportu());
    CZapisZalohy zapis;
    // Returns while the database is still open, so there is nothing to reopen. No number is
    // appended here; what the writer shows is gathered by the collector in Proved.
    if (!zapis.PripravSoubor(strCil)) {
        return;
    }
    // The writer reads the database by its path, so the connection is closed first; Otevri then
    // restores it for the checks and the next operation.
    m_db.Close();
    zapis.Zapis(ZivaDatabaze());
    Otevri(v);
}

void CProvadecJadra::Obnov(SVysledekOperace& v) {
    // A refused restore leaves nothing in Temp/.
    const auto uklid = [] {
        QFile::remove(NovaDatabaze());
        QFile::remove(NovaDatabaze() + QStringLiteral("-journal"));
    };
    QDir().mkpath(SlozkaTemp());
    CSoubor vystup;
    if (!vystup.Vytvor(NovaDatabaze())) {
        v.zpravy.append(101);
        return;
    }
    CCteniZalohy cteni;
    // The reader's own messages come through the collector in Proved, so none is added here.
    if (!cteni.Cti(VychoziZaloha(), vystup)) {
        uklid();
        return;
    }
    // The unpacked file is examined while the live database is still open and untouched, so a
    // refusal ends with 102 and the library as it was.
    if (!JeDatabaziProgramu(NovaDatabaze())) {
        v.zpravy.append(102);
        uklid();
        return;
    }
    m_db.Close();
    // After a failed replacement the database is opened all the same, since it was closed above
    // and later operations need it.
    if (!NahradDatabazi(NovaDatabaze(), ZivaDatabaze(), StaraDatabaze())) {
        v.zpravy.append(104);
    }
    Otevri(v);
}

void CProvadecJadra::ZmenNastaveni(const SZmenaNastaveni& o, SVysledekOperace& v) {
    // Starts from the current options, so those that the operation does not carry keep their
    // values.
    CNastaveni::SZakladniVolby volby = m_nastaveni.Volby();
    volby.nTiskPujcky = o.nastaveni.nTiskPujcky;
    volby.nTiskVraceni = o.nastaveni.nTiskVraceni;
    volby.bNeomezovat = o.nastaveni.bNeomezovat;
    volby.nDnuVypujcky = o.nastaveni.nDnuVypujcky;
    volby.bCteckaKodu = o.nastaveni.bCteckaKodu;
    // Changes go to a copy that replaces m_nastaveni only after it is written. A failed write
    // gives 27, and later loans still count with the old settings.
    CNastaveni kopie = m_nastaveni;
    kopie.NastavVolby(volby);
    if (!kopie.Zapis()) {
        v.zpravy.append(27);
        return;
    }
    m_nastaveni = kopie;
}

// Unlike in the constructor, a database error becomes message 2 in the result instead of leaving
// Proved as an exception.
void CProvadecJadra::Otevri(SVysledekOperace& v) {
    try {
        m_db.Open(ZivaDatabaze());
    } catch (const CDatabazovaChyba&) {
        v.zpravy.append(2);
    }
}
