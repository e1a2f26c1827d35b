#pragma once

#include "operace/HodnotyKnihy.h"
#include "operace/UdajeKlienta.h"
#include "soak/StavKnihovny.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <variant>

// One operation of the soak with the inputs the operator gives it: codes as typed (in any
// letter case), dates as the fields read them (an invalid date: the field held no valid date),
// values as the forms take them once their own field checks have passed. The same operation
// is performed by the core's functions or through the real screens; the model predicts both.

// The latest return date of a book added on the loans page.
enum class ELhuta {
    Vychozi, // as the page proposes it from the settings
    Bez,     // "Vrátit do" switched off
    Zadana,  // a date typed into the field
};

struct SKnihaKPujcce {
    QString strKod;
    ELhuta lhuta = ELhuta::Vychozi;
    QDate datum;
};

struct SPujceni {
    QList<SKnihaKPujcce> knihy; // looked up and added one after the other
    QString strKlient;          // empty: no client looked up
    QDate datum;
};

struct SVraceni {
    QStringList kody;
    QDate datum; // the batch's return date, fixed by the first lookup that accepts it
};

struct SProdlouzeni {
    QString strKod;
    QDate datum;
};

struct SNovaKniha {
    SHodnotyKnihy hodnoty;
};

// The book of the code is loaded and saved with the values (nothing is written when they
// equal the loaded ones).
struct SOpravaKnihy {
    QString strKod;
    SHodnotyKnihy hodnoty;
};

struct SVymazaniKnihy {
    QString strKod;
};

struct SVyrazeni {
    QStringList kody;
    QDate datum;
};

struct SZruseniVyrazeni {
    QString strKod;
    qint32 nIdKategorie = -1; // -1: none chosen
};

struct SNovyKlient {
    SUdajeKlienta udaje; // texts, the switch and the birth date; the flags are the program's
};

struct SOpravaKlienta {
    QString strKod; // the client to load
    SUdajeKlienta udaje;
};

struct SOdstraneniKlienta {
    QString strKod;
};

struct SNovaKategorie {
    QString strNazev;
};

struct SPrejmenovaniKategorie {
    qint32 nIdKategorie = -1; // chosen in the list of active categories
    QString strNazev;
};

struct SOdstraneniKategorie {
    qint32 nIdKategorie = -1;
};

// One press of an arrow of the moving dialog: the books selected on one side go over.
struct SPresunVyberu {
    bool bDoprava = true;
    QList<qint32> knihy;
};

struct SPresunKnih {
    qint32 nLeva = -1;
    qint32 nPrava = -1;
    QList<SPresunVyberu> presuny; // then "OK" writes them
};

// An export to the hard disk's default backup file, overwriting the one there.
struct SZaloha {};
// A restore from that file.
struct SObnova {};

struct SZmenaNastaveni {
    SNastaveniKnihovny nastaveni;
};

// In the order of EDruhOperace.
using VVstupOperace =
    std::variant<SPujceni, SVraceni, SProdlouzeni, SNovaKniha, SOpravaKnihy, SVymazaniKnihy,
                 SVyrazeni, SZruseniVyrazeni, SNovyKlient, SOpravaKlienta, SOdstraneniKlienta,
                 SNovaKategorie, SPrejmenovaniKategorie, SOdstraneniKategorie, SPresunKnih, SZaloha,
                 SObnova, SZmenaNastaveni>;

enum class EDruhOperace {
    Pujceni,
    Vraceni,
    Prodlouzeni,
    NovaKniha,
    OpravaKnihy,
    VymazaniKnihy,
    Vyrazeni,
    ZruseniVyrazeni,
    NovyKlient,
    OpravaKlienta,
    OdstraneniKlienta,
    NovaKategorie,
    PrejmenovaniKategorie,
    OdstraneniKategorie,
    PresunKnih,
    Zaloha,
    Obnova,
    ZmenaNastaveni,
};
inline constexpr int nDruhuOperaci = int(EDruhOperace::ZmenaNastaveni) + 1;

struct SOperace {
    QDate dnes; // the day the operation runs on
    VVstupOperace vstup;

    EDruhOperace Druh() const { return EDruhOperace(vstup.index()); }
};

// The short name of the kind, for the journal and the summary ("pujceni").
const char* NazevDruhu(EDruhOperace druh);
// The kind of a name; false when there is none.
bool DruhPodleNazvu(const QString& strNazev, EDruhOperace& druh);
// The operation's inputs on one line, for a failure report.
QString PopisOperace(const SOperace& operace);

// The visitor of an operation's inputs made of one lambda per kind.
template <class... Fn>
struct SPretizeni : Fn... {
    using Fn::operator()...;
};
template <class... Fn>
SPretizeni(Fn...) -> SPretizeni<Fn...>;

// What an operation showed: the numbers of the messages, in order, and the delays the returns
// page showed for the books it looked up.
struct SVysledekOperace {
    QList<int> zpravy;
    QList<qint32> prodleni;

    bool operator==(const SVysledekOperace&) const = default;
};
// What an operation showed, on one line, for a failure report.
QString PopisVysledku(const SVysledekOperace& vysledek);
