#pragma once

#include "soak/Operace.h"
#include "soak/StavKnihovny.h"

#include <QList>
#include <map>

// What the model expects of one operation once the operator has done it.
struct SOcekavani {
    // Shown when every write succeeds: the refusals of the checks, in order.
    SVysledekOperace vysledek;
    // The transactions (or file replacements) its store consists of: 0 when the checks refuse
    // it or it finds nothing to write; one per book for a discard, which stores each book on
    // its own; 1 otherwise.
    int nCasti = 0;
};

// The shadow model: the expected state of the library, moved on by each operation's expected
// effect as the desk, catalogue, registers and backup define it. A refused operation changes
// nothing. Texts compare as the database compares them, ignoring letter case.
class CModelKnihovny {
public:
    CModelKnihovny();
    explicit CModelKnihovny(const SStavKnihovny& stav);

    const SStavKnihovny& Stav() const { return m_stav; }

    // Applies the operation, with only its first nCasti writes done (all when -1): the state
    // an interrupted or failed store leaves. What it returns does not depend on nCasti.
    SOcekavani Proved(const SOperace& operace, int nCasti = -1);

    // The messages that may end an operation of the kind whose store failed on a write (a full
    // disk, a file-size limit): each list is one possible ending.
    static QList<QList<int>> ZakonceniSelhani(EDruhOperace druh);

    // The book of the code (letter case ignored) among the discarded ones or the others;
    // nullptr when there is none.
    const SRadekKnihy* KnihaPodleKodu(const QString& strKod, bool bVyrazena) const;
    const SRadekKlienta* KlientPodleKodu(const QString& strKod) const;
    const SRadekKategorie* KategoriePodleNazvu(const QString& strNazev) const;
    // The book of the accession number; nullptr when no book has it.
    const SRadekKnihy* KnihaPodlePrirustku(qint32 nPrirustek) const;
    // The open loan row of a lent book; nullptr when it is not lent.
    const SRadekVypujcky* OtevrenaVypujcka(const SRadekKnihy& kniha) const;

    // The key the database's text equality compares by.
    static QString KlicTextu(const QString& str);

private:
    struct SKrok;

    SOcekavani Pujc(const SPujceni& o, SKrok& krok);
    SOcekavani Vrat(const SVraceni& o, SKrok& krok);
    SOcekavani Prodluz(const SProdlouzeni& o, SKrok& krok);
    SOcekavani VlozKnihu(const SNovaKniha& o, SKrok& krok);
    SOcekavani OpravKnihu(const SOpravaKnihy& o, SKrok& krok);
    SOcekavani VymazKnihu(const SVymazaniKnihy& o, SKrok& krok);
    SOcekavani Vyrad(const SVyrazeni& o, SKrok& krok);
    SOcekavani ZrusVyrazeni(const SZruseniVyrazeni& o, SKrok& krok);
    SOcekavani VlozKlienta(const SNovyKlient& o, SKrok& krok);
    SOcekavani OpravKlienta(const SOpravaKlienta& o, SKrok& krok);
    SOcekavani OdstranKlienta(const SOdstraneniKlienta& o, SKrok& krok);
    SOcekavani VlozKategorii(const SNovaKategorie& o, SKrok& krok);
    SOcekavani PrejmenujKategorii(const SPrejmenovaniKategorie& o, SKrok& krok);
    SOcekavani OdstranKategorii(const SOdstraneniKategorie& o, SKrok& krok);
    SOcekavani Presun(const SPresunKnih& o, SKrok& krok);
    SOcekavani Zalohuj(SKrok& krok);
    SOcekavani Obnov(SKrok& krok);
    SOcekavani ZmenNastaveni(const SZmenaNastaveni& o, SKrok& krok);

    // The duplicate checks of the catalogue form: 35 to 38, or 0.
    int Duplicita(qint32 nIdKnihy, const QString& strKod, qint32 nPrirustek,
                  bool bKontrolaPrirustku) const;
    bool AktivniKategorie(qint32 nIdKategorie) const;
    void Zapis(SRadekKnihy& kniha, const SHodnotyKnihy& h);
    void ZvysPrirustek(qint32 nPrirustek);
    void Preindexuj();

    SStavKnihovny m_stav;
    // Text keys of the rows, for the look-ups the operations make by code and name.
    std::map<QString, qint32> m_kodyKnih;
    std::map<QString, qint32> m_kodyKlientu;
    std::map<QString, qint32> m_nazvyKategorii;
};
