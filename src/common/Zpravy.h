#pragma once

#include <QString>

// The numbered message catalogue: 1 to 124, and from 201 on the messages of the commands
// added since. Number 20 and the numbers between and outside the two ranges have no text.
QString TextZpravy(int nCislo);

// The texts of the boxes that are not numbered messages: questions, warnings and notices.
enum class ETextZpravy {
    OtazkaTiskVypujcky,
    OtazkaTiskVraceni,
    VarovaniBezKnihy,
    VarovaniBezKlienta,
    ZamykaniVypnuto,
    OtazkaKonecZamceni,
    OtazkaVymazatKnihu,
    OtazkaVyraditKnihy,
    // The restore took a backup of the earlier platform's Jet database and converted it.
    ZalohaPrevedenaZJet,
    // Backup and restore; "%d" stands for a number.
    TitulekVyzvy,
    OtazkaPrepsatZalohu,
    ExportDokoncen,
    ExportNedokoncen,
    PocetDisket,
    VlozteDalsiPrazdnouDisketu,
    OtazkaObnovy,
    VlozteDalsiDisketu,
    OtazkaUkoncitObnovu,
    ObnovaPrerusena,
    ObnovaDokoncena,
    ObnovaPoImportu,
    ObnovaPoZruseniVyrazeni,
    // The registers' warnings before an irreversible removal.
    VarovaniOdstraneniKlienta,
    VarovaniOdstraneniKategorie,
    OtazkaOtevritPdf,
    // The report's footer when it holds no book; also the notices' answer to a day without
    // an overdue book.
    ZadnaKniha,
};
QString TextZpravy(ETextZpravy eText);

// Shows message N: kind 3 (error), kind 1 for message 1, OK only; nothing for a number
// without a text.
class CZprava {
public:
    explicit CZprava(int nCislo)
        : m_nCislo(nCislo) {}
    void Zobraz() const;

private:
    int m_nCislo;
};
