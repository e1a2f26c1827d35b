#pragma once

#include "seznamy/PozadavekSeznamu.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

class CDialekt;

// The criteria of an advanced search, as the form's validation took them, and the one query
// over KNIHY they make. Every value is bound; the text holds only placeholders.
class CDotazVyhledavani {
public:
    // A text criterion; an empty text is no criterion.
    struct SText {
        QString strText;
        bool bPresne = true; // equality ignoring letter case, otherwise containment
    };
    // A state switch pair ("Zohledňovat stav ..." and the state itself).
    enum class EStav { Nezohlednovat, Ano, Ne };

    SText m_Kod;
    SText m_Nazev;
    SText m_Autor;
    SText m_Vydavatel;
    std::optional<qint32> m_nPrirustekOd;
    std::optional<qint32> m_nPrirustekDo;
    // Prices as the fields read them: the bound value is the float widened, so that a book's
    // price, which is stored as a float, equals the limit typed with the same digits.
    std::optional<float> m_fCenaOd;
    std::optional<float> m_fCenaDo;
    std::optional<qint32> m_nKategorie;
    std::optional<qint32> m_nPorizeniOd;
    std::optional<qint32> m_nPorizeniDo;
    EStav m_eVypujceno = EStav::Nezohlednovat;
    std::optional<qint32> m_nKlient; // only with m_eVypujceno Ano
    EStav m_eVyrazeno = EStav::Nezohlednovat;
    std::optional<qint32> m_nVyrazeniOd; // only with m_eVyrazeno Ano
    std::optional<qint32> m_nVyrazeniDo;
    // In the order of the form's list; a book must carry every one as a whole keyword.
    QStringList m_KlicovaSlova;

    // The books the criteria select, newest code first, shown the other way round as the
    // report shows them: the condition "TRUE AND ..." and its values in the order of the
    // placeholders, in the dialect of the engine it is to run on.
    SPozadavekSeznamu Pozadavek(const CDialekt& dialekt) const;
    // The same as one text: "SELECT KNIHY.* FROM KNIHY WHERE TRUE AND ... ORDER BY KNIHY.KOD
    // DESC".
    void Sestav(const CDialekt& dialekt, QString& strSQL, QVariantList& aHodnoty) const;
};
