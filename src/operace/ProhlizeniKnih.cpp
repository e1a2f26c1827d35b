/*
 * Browses the books in stock through one open set whose cursor is the whole state: opening puts it
 * on the last row, the moves shift it, and Kniha turns the current row into a record for the page,
 * looking up category and client each time. Otevri therefore comes first. The free functions at
 * the end need no browsing object; the identifier that the search by code gives can be passed to
 * JdiNa.
 */
#include "operace/ProhlizeniKnih.h"

#include "data/DatabazovaChyba.h"
#include "data/SetKnihy.h"
#include "operace/CteniKatalogu.h"

namespace {

constexpr int nKrokStranky = 40;
constexpr int nChybaProhlizeni = 79;
constexpr int nChybaIntegrity = 80;

} // namespace

CProhlizeniKnih::CProhlizeniKnih(CDatabaze& db)
    : m_db(db) {}

// Defined here, where CSetKnihy is a complete type, because the unique_ptr needs that to destroy
// it.
CProhlizeniKnih::~CProhlizeniKnih() = default;

int CProhlizeniKnih::Otevri() {
    try {
        m_pKnihy = std::make_unique<CSetKnihy>(&m_db);
        m_pKnihy->Open(QStringLiteral(
            "SELECT * FROM KNIHY WHERE NOT KNIHY.VYRAZENO ORDER BY KNIHY.PRIRUSTEK"));
        // An empty set has no last row to move to, yet opening it is a success; JePrazdna tells
        // the caller.
        if (!m_pKnihy->IsEmpty()) {
            m_pKnihy->MoveLast();
        }
        return 0;
    } catch (const CDatabazovaChyba&) {
        // Dropping the set makes JeOtevrena answer false after a failed opening, so later moves do
        // nothing.
        m_pKnihy.reset();
        return nChybaProhlizeni;
    }
}

bool CProhlizeniKnih::JeOtevrena() const {
    return m_pKnihy && m_pKnihy->IsOpen();
}

bool CProhlizeniKnih::JePrazdna() const {
    return !JeOtevrena() || m_pKnihy->IsEmpty();
}

int CProhlizeniKnih::Kniha(SKnihaProhlizeni& kniha) const {
    try {
        // The set must be open and on a row, as neither is tested here; JePrazdna and the bNaKnize
        // of Pohni tell the caller beforehand.
        const CSetKnihy& k = *m_pKnihy;
        SKnihaProhlizeni nactena;
        if (!NazevKategorie(m_db, k.m_ID_KATEGORIE_KNIHY, nactena.strKategorie)) {
            return nChybaIntegrity;
        }
        if (k.m_ID_LIDE_KNIHY != -1) {
            SKlientKnihy klient;
            if (!NactiKlienta(m_db, k.m_ID_LIDE_KNIHY, klient)) {
                return nChybaIntegrity;
            }
            nactena.strKlient = TextKlienta(klient);
        }
        nactena.nIdKnihy = k.m_ID_KNIHY_KNIHY;
        nactena.nIdKategorie = k.m_ID_KATEGORIE_KNIHY;
        nactena.nIdKlienta = k.m_ID_LIDE_KNIHY;
        nactena.hodnoty = HodnotyZeSetu(k);
        kniha = nactena;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaProhlizeni;
    }
}

// A result of 0 with bNaKnize false is no failure: the set is closed, or the step met an end and
// the same book is still current.
int CProhlizeniKnih::Pohni(EPohybKnih ePohyb, bool& bNaKnize) {
    bNaKnize = false;
    if (!JeOtevrena()) {
        return 0;
    }
    CSetKnihy& k = *m_pKnihy;
    try {
        switch (ePohyb) {
        case EPohybKnih::Predchozi:
            if (k.IsBOF()) {
                return 0;
            }
            k.MovePrev();
            // The step has left the first book, so it is taken back; otherwise the cursor would
            // stand on no row and Kniha could not read it.
            if (k.IsBOF()) {
                k.MoveNext();
                return 0;
            }
            break;
        case EPohybKnih::Dalsi:
            if (k.IsEOF()) {
                return 0;
            }
            k.MoveNext();
            if (k.IsEOF()) {
                k.MovePrev();
                return 0;
            }
            break;
        case EPohybKnih::Prvni:
            k.MoveFirst();
            break;
        case EPohybKnih::Posledni:
            k.MoveLast();
            break;
        case EPohybKnih::StrankaZpet:
            if (k.IsBOF()) {
                return 0;
            }
            k.Move(-nKrokStranky);
            // A page step that overshoots still shows a book: from the 30th, 40 back runs past the
            // start and ends on the first.
            if (k.IsBOF()) {
                k.MoveFirst();
            }
            break;
        case EPohybKnih::StrankaVpred:
            if (k.IsEOF()) {
                return 0;
            }
            k.Move(nKrokStranky);
            if (k.IsEOF()) {
                k.MoveLast();
            }
            break;
        }
    } catch (const CDatabazovaChyba&) {
        return nChybaProhlizeni;
    }
    // The moves to the first and last book make no test of their own, so whether they reached a
    // row is settled here.
    bNaKnize = !k.IsBOF() && !k.IsEOF();
    return 0;
}

bool CProhlizeniKnih::PohybMozny(EPohybKnih ePohyb) const {
    if (!JeOtevrena()) {
        return false;
    }
    CSetKnihy& k = *m_pKnihy;
    // Going to the first book or a page back makes sense exactly when one step back does, so a
    // single probe answers for all three, and likewise in the other direction.
    const bool bKeZacatku = ePohyb == EPohybKnih::Predchozi || ePohyb == EPohybKnih::Prvni ||
                            ePohyb == EPohybKnih::StrankaZpet;
    try {
        if (bKeZacatku) {
            if (k.IsBOF()) {
                return false;
            }
            k.MovePrev();
            const bool bMozny = !k.IsBOF();
            // The step back must come before the answer is returned, also when the probe ran off
            // the end, or the next Kniha would read a different row. The method is const, yet the
            // cursor behind the pointer does move.
            k.MoveNext();
            return bMozny;
        }
        if (k.IsEOF()) {
            return false;
        }
        k.MoveNext();
        const bool bMozny = !k.IsEOF();
        k.MovePrev();
        return bMozny;
    } catch (const CDatabazovaChyba&) {
        return false;
    }
}

int CProhlizeniKnih::JdiNa(qint32 nIdKnihy) {
    try {
        const bool bNalezena =
            JeOtevrena() && m_pKnihy->FindFirst(QStringLiteral("ID_KNIHY_KNIHY = ?"), {nIdKnihy});
        return bNalezena ? 0 : nChybaProhlizeni;
    } catch (const CDatabazovaChyba&) {
        return nChybaProhlizeni;
    }
}

int KlientKnihy(CDatabaze& db, qint32 nIdKlienta, QString& strKlient) {
    try {
        SKlientKnihy klient;
        if (!NactiKlienta(db, nIdKlienta, klient)) {
            return nChybaIntegrity;
        }
        strKlient = TextKlienta(klient);
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaProhlizeni;
    }
}

int NajdiKnihuNaSklade(CDatabaze& db, const QString& strKod, qint32& nIdKnihy) {
    try {
        CSetKnihy knihy(&db);
        knihy.Open(QStringLiteral("SELECT * FROM KNIHY WHERE KNIHY.KOD = ? AND NOT KNIHY.VYRAZENO"),
                   {strKod});
        if (knihy.IsEmpty()) {
            return 81;
        }
        // Written on success only, so the caller's identifier survives 81 and 79.
        nIdKnihy = knihy.m_ID_KNIHY_KNIHY;
        return 0;
    } catch (const CDatabazovaChyba&) {
        return nChybaProhlizeni;
    }
}
