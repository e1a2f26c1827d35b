#include "data/sqlite/RozsireniSqlite.h"

#include "common/CeskeRazeni.h"
#include "data/DatabazovaChyba.h"

#include <QCollator>
#include <QString>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

int PorovnejCesky(void* pKolace, int nBajtu1, const void* pText1, int nBajtu2, const void* pText2) {
    const auto* pCollator = static_cast<const QCollator*>(pKolace);
    return pCollator->compare(QStringView(static_cast<const QChar*>(pText1), nBajtu1 / 2),
                              QStringView(static_cast<const QChar*>(pText2), nBajtu2 / 2));
}

void ZrusKolaci(void* pKolace) {
    delete static_cast<QCollator*>(pKolace);
}

QString TextHodnoty(sqlite3_value* pHodnota) {
    const void* pText = sqlite3_value_text16(pHodnota);
    if (pText == nullptr) {
        return {};
    }
    return QString(static_cast<const QChar*>(pText), sqlite3_value_bytes16(pHodnota) / 2);
}

// A pattern broken into pieces once, so that the matching below never looks at escapes.
struct SKusVzoru {
    enum class EDruh { Znak, JedenZnak, Cokoli } druh;
    char32_t ch = 0;
};

std::vector<SKusVzoru> RozlozVzor(const std::u32string& vzor, const char32_t* pEscape) {
    std::vector<SKusVzoru> kusy;
    kusy.reserve(vzor.size());
    for (std::size_t i = 0; i < vzor.size(); ++i) {
        const char32_t ch = vzor[i];
        if (pEscape != nullptr && ch == *pEscape && i + 1 < vzor.size()) {
            kusy.push_back({SKusVzoru::EDruh::Znak, vzor[++i]});
        } else if (ch == U'%') {
            kusy.push_back({SKusVzoru::EDruh::Cokoli, 0});
        } else if (ch == U'_') {
            kusy.push_back({SKusVzoru::EDruh::JedenZnak, 0});
        } else {
            kusy.push_back({SKusVzoru::EDruh::Znak, ch});
        }
    }
    return kusy;
}

// Greedy matching with a return to the last '%': linear for the usual "%text%" patterns.
bool Odpovida(const std::vector<SKusVzoru>& kusy, const std::u32string& text) {
    std::size_t t = 0;
    std::size_t k = 0;
    std::size_t nPosledniCokoli = std::u32string::npos;
    std::size_t nTextPriCokoli = 0;
    while (t < text.size()) {
        if (k < kusy.size() &&
            (kusy[k].druh == SKusVzoru::EDruh::JedenZnak ||
             (kusy[k].druh == SKusVzoru::EDruh::Znak && kusy[k].ch == text[t]))) {
            ++k;
            ++t;
        } else if (k < kusy.size() && kusy[k].druh == SKusVzoru::EDruh::Cokoli) {
            nPosledniCokoli = k++;
            nTextPriCokoli = t;
        } else if (nPosledniCokoli != std::u32string::npos) {
            k = nPosledniCokoli + 1;
            t = ++nTextPriCokoli;
        } else {
            return false;
        }
    }
    while (k < kusy.size() && kusy[k].druh == SKusVzoru::EDruh::Cokoli) {
        ++k;
    }
    return k == kusy.size();
}

// The text of a value as case-folded code points, into a buffer that keeps its capacity:
// like() runs once per row, and a search over a whole table must not allocate for each.
void SlozenyText(sqlite3_value* pHodnota, std::u32string& text) {
    text.clear();
    const auto* pZnaky = static_cast<const char16_t*>(sqlite3_value_text16(pHodnota));
    const int nZnaku = sqlite3_value_bytes16(pHodnota) / 2;
    for (int i = 0; i < nZnaku; ++i) {
        char32_t ch = pZnaky[i];
        if (QChar::isHighSurrogate(ch) && i + 1 < nZnaku && QChar::isLowSurrogate(pZnaky[i + 1])) {
            ch = QChar::surrogateToUcs4(pZnaky[i], pZnaky[i + 1]);
            ++i;
        }
        text.push_back(QChar::toCaseFolded(ch));
    }
}

// A pattern as like() broke it into pieces, kept with the statement while the pattern and the
// escape stay the same (a bound pattern does for the whole run of a search).
struct SRozlozenyVzor {
    std::u32string vzor;
    char32_t chEscape = 0;
    bool bEscape = false;
    std::vector<SKusVzoru> kusy;
};

void ZrusVzor(void* pVzor) {
    delete static_cast<SRozlozenyVzor*>(pVzor);
}

// like(pattern, text [, escape]): the form SQLite calls for "text LIKE pattern [ESCAPE e]".
void Like(sqlite3_context* pKontext, int nArgumentu, sqlite3_value** argumenty) {
    for (int i = 0; i < nArgumentu; ++i) {
        if (sqlite3_value_type(argumenty[i]) == SQLITE_NULL) {
            sqlite3_result_null(pKontext);
            return;
        }
    }
    char32_t chEscape = 0;
    if (nArgumentu == 3) {
        const std::u32string escape = TextHodnoty(argumenty[2]).toCaseFolded().toStdU32String();
        if (escape.size() != 1) {
            sqlite3_result_error(pKontext, "ESCAPE expression must be a single character", -1);
            return;
        }
        chEscape = escape.front();
    }
    thread_local std::u32string vzor;
    thread_local std::u32string text;
    SlozenyText(argumenty[0], vzor);
    auto* pVzor = static_cast<SRozlozenyVzor*>(sqlite3_get_auxdata(pKontext, 0));
    if (pVzor == nullptr || pVzor->vzor != vzor || pVzor->bEscape != (nArgumentu == 3) ||
        pVzor->chEscape != chEscape) {
        pVzor = new SRozlozenyVzor{vzor, chEscape, nArgumentu == 3,
                                   RozlozVzor(vzor, nArgumentu == 3 ? &chEscape : nullptr)};
        // SQLite owns it from here, and may drop it at once: read it back before use.
        sqlite3_set_auxdata(pKontext, 0, pVzor, ZrusVzor);
        pVzor = static_cast<SRozlozenyVzor*>(sqlite3_get_auxdata(pKontext, 0));
    }
    SlozenyText(argumenty[1], text);
    const bool bShoda =
        pVzor != nullptr ? Odpovida(pVzor->kusy, text)
                         : Odpovida(RozlozVzor(vzor, nArgumentu == 3 ? &chEscape : nullptr), text);
    sqlite3_result_int(pKontext, bShoda ? 1 : 0);
}

} // namespace

void RegistrujRozsireni(sqlite3* pDb) {
    // The engine keeps a copy of its own for the life of the connection.
    auto* pCollator = new QCollator(CeskeRazeni(Qt::CaseInsensitive));
    int nVysledek = sqlite3_create_collation_v2(pDb, szKolaceCesky, SQLITE_UTF16, pCollator,
                                                PorovnejCesky, ZrusKolaci);
    if (nVysledek != SQLITE_OK) {
        // Unlike every other interface, a failed registration does not call the destructor.
        delete pCollator;
    }
    for (int nArgumentu : {2, 3}) {
        if (nVysledek == SQLITE_OK) {
            nVysledek = sqlite3_create_function_v2(pDb, "like", nArgumentu,
                                                   SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                                   Like, nullptr, nullptr, nullptr);
        }
    }
    if (nVysledek != SQLITE_OK) {
        throw CDatabazovaChyba(QStringLiteral("Nelze zaregistrovat české řazení: %1")
                                   .arg(QString::fromUtf8(sqlite3_errmsg(pDb))));
    }
}
