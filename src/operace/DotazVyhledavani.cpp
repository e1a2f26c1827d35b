/*
 * Turns the filled search fields into an SQL condition with placeholders and a list of values for
 * them. Pozadavek starts from a condition that is true for every book, and CSkladatel appends one
 * AND fragment, with its value if it has one, straight into the request. Placeholders are matched
 * by position, so fragments and values must be added in the same order. Sestav wraps the same
 * request into a whole SELECT.
 */
#include "operace/DotazVyhledavani.h"

#include "data/Dialekt.h"
#include "data/VzorLike.h"

namespace {

// Holds only references, so the dialect, the text and the list must outlive it.
class CSkladatel {
public:
    CSkladatel(const CDialekt& dialekt, QString& strSQL, QVariantList& aHodnoty)
        : m_dialekt(dialekt)
        , m_strSQL(strSQL)
        , m_aHodnoty(aHodnoty) {}

    // Each fragment ends with one blank, so the next one can follow at once. Columns are
    // named with their table so that the text stays valid inside a join with KATEGORIE,
    // which has a NAZEV of its own.
    void Podminka(const char* szPodminka) {
        m_strSQL += QLatin1String("AND KNIHY.") + QLatin1String(szPodminka) + QLatin1Char(' ');
    }
    // The fragment must hold exactly one placeholder, as one value is appended: "CENA <= ?" with
    // 50 adds "AND KNIHY.CENA <= ? " and the value 50.
    void Podminka(const char* szPodminka, const QVariant& hodnota) {
        Podminka(szPodminka);
        m_aHodnoty.append(hodnota);
    }
    void Cislo(const char* szPodminka, const std::optional<qint32>& nHodnota) {
        // Only an unset value is skipped; 0 is a value and does filter.
        if (nHodnota) {
            Podminka(szPodminka, *nHodnota);
        }
    }
    void Cena(const char* szPodminka, const std::optional<float>& fHodnota) {
        if (fHodnota) {
            Podminka(szPodminka, static_cast<double>(*fHodnota));
        }
    }
    void Obsahuje(const char* szSloupec, const QString& strText) {
        m_strSQL += QLatin1String("AND ") +
                    m_dialekt.Obsahuje(QLatin1String("KNIHY.") + QLatin1String(szSloupec)) +
                    QLatin1Char(' ');
        // The stars let the text stand anywhere in the column: "les" is handed to VzorLike as
        // "*les*".
        m_aHodnoty.append(VzorLike(QLatin1Char('*') + strText + QLatin1Char('*')));
    }
    void Text(const char* szSloupec, const CDotazVyhledavani::SText& text) {
        // An empty field sets no condition, even when an exact match is asked for.
        if (text.strText.isEmpty()) {
            return;
        }
        if (text.bPresne) {
            m_strSQL +=
                QLatin1String("AND KNIHY.") + QLatin1String(szSloupec) + QLatin1String(" = ? ");
            m_aHodnoty.append(text.strText);
        } else {
            Obsahuje(szSloupec, text.strText);
        }
    }

private:
    const CDialekt& m_dialekt;
    QString& m_strSQL;
    QVariantList& m_aHodnoty;
};

} // namespace

SPozadavekSeznamu CDotazVyhledavani::Pozadavek(const CDialekt& dialekt) const {
    SPozadavekSeznamu pozadavek;
    pozadavek.strTabulka = QStringLiteral("KNIHY");
    // Lets every fragment begin with AND, and keeps the condition valid when no field is filled.
    pozadavek.strPodminka = QStringLiteral("TRUE ");
    pozadavek.strPoradi = QStringLiteral("KNIHY.KOD DESC");
    pozadavek.bObracene = true;
    QString& strPodminka = pozadavek.strPodminka;
    CSkladatel dotaz(dialekt, strPodminka, pozadavek.hodnoty);

    dotaz.Text("AUTOR", m_Autor);
    dotaz.Cena("CENA <= ?", m_fCenaDo);
    dotaz.Cena("CENA >= ?", m_fCenaOd);
    dotaz.Cislo("ID_KATEGORIE_KNIHY = ?", m_nKategorie);
    dotaz.Text("KOD", m_Kod);
    dotaz.Text("NAZEV", m_Nazev);
    dotaz.Cislo("DATUM_PORIZENI <= ?", m_nPorizeniDo);
    dotaz.Cislo("DATUM_PORIZENI >= ?", m_nPorizeniOd);
    dotaz.Cislo("PRIRUSTEK <= ?", m_nPrirustekDo);
    dotaz.Cislo("PRIRUSTEK >= ?", m_nPrirustekOd);
    dotaz.Text("VYDAVATEL", m_Vydavatel);

    // The client counts only when lent books are asked for. Ne leaves it out, and any other state
    // adds no condition about lending.
    if (m_eVypujceno == EStav::Ano) {
        dotaz.Podminka("VYPUJCENO");
        dotaz.Cislo("ID_LIDE_KNIHY = ?", m_nKlient);
    } else if (m_eVypujceno == EStav::Ne) {
        strPodminka += QLatin1String("AND NOT KNIHY.VYPUJCENO ");
    }
    // The discard dates are likewise used only together with VYRAZENO.
    if (m_eVyrazeno == EStav::Ano) {
        dotaz.Podminka("VYRAZENO");
        dotaz.Cislo("DATUM_VYRAZENI >= ?", m_nVyrazeniOd);
        dotaz.Cislo("DATUM_VYRAZENI <= ?", m_nVyrazeniDo);
    } else if (m_eVyrazeno == EStav::Ne) {
        strPodminka += QLatin1String("AND NOT KNIHY.VYRAZENO ");
    }

    // Each keyword adds its own AND, so a book must match all of them. The tildes mark the
    // keyword's ends: "les" is looked for as "~les~", which "~lesy~" does not contain.
    for (auto it = m_KlicovaSlova.crbegin(); it != m_KlicovaSlova.crend(); ++it) {
        dotaz.Obsahuje("KLICOVA_SLOVA", QLatin1Char('~') + *it + QLatin1Char('~'));
    }
    return pozadavek;
}

void CDotazVyhledavani::Sestav(const CDialekt& dialekt, QString& strSQL,
                               QVariantList& aHodnoty) const {
    const SPozadavekSeznamu pozadavek = Pozadavek(dialekt);
    // With no field filled this selects all books by descending code, and aHodnoty is empty.
    strSQL = QStringLiteral("SELECT KNIHY.* FROM KNIHY WHERE ") + pozadavek.strPodminka +
             QStringLiteral(" ORDER BY ") + pozadavek.strPoradi;
    aHodnoty = pozadavek.hodnoty;
}
