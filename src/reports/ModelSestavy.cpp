/*
 * Holds the books of a report in memory and presents them as a five-column table that can be
 * sorted. Napln reads the category names first, then the books, and packs their texts into one
 * long string in which each row knows its start and lengths. The rows themselves stay where they
 * were loaded; m_poradi lists their numbers in the order shown, and sort rearranges only that.
 * Every change of content runs inside a model reset, and a load that fails leaves the model empty.
 */
#include "reports/ModelSestavy.h"

#include "common/Formaty.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// The columns the list keeps, by their place in the result.
struct SSloupceVysledku {
    // The places differ between the narrowed query and a whole row, so the reading loop goes
    // through this structure instead of fixed numbers.
    int nId, nIdKategorie, nKod, nNazev, nAutor, nCena;
};

// The column of a whole KNIHY row by its name.
int SloupecKnihy(const QString& strJmeno) {
    // The first table described in the schema is taken to be KNIHY, so its place there matters.
    const QList<SSloupec>& sloupce = PopisTabulek().constFirst().sloupce;
    for (int i = 0; i < sloupce.size(); ++i) {
        if (sloupce.at(i).strJmeno == strJmeno) {
            return i;
        }
    }
    throw CDatabazovaChyba(QStringLiteral("Tabulka KNIHY nemá sloupec %1").arg(strJmeno));
}

// The reports select whole KNIHY rows; asking for the six columns the list keeps instead
// spares the engine's sorter the long texts of every row (notes, keywords), which doubled
// the time of a sorted report. Another SELECT of whole rows is run as it stands.
SSloupceVysledku ZuzDotaz(QString& strSQL) {
    // The match is exact, including letter case and the space at the end. Only the start of the
    // query is replaced; whatever follows, such as a WHERE or ORDER BY part, is kept.
    static const QString strCelyRadek = QStringLiteral("SELECT * FROM KNIHY ");
    if (strSQL.startsWith(strCelyRadek)) {
        strSQL.replace(0, strCelyRadek.size(),
                       QStringLiteral("SELECT KNIHY.ID_KNIHY_KNIHY, KNIHY.ID_KATEGORIE_KNIHY, "
                                      "KNIHY.KOD, KNIHY.NAZEV, KNIHY.AUTOR, KNIHY.CENA FROM "
                                      "KNIHY "));
        // These are the places of the six columns in the SELECT list just above, and the two have
        // to change together.
        return {0, 1, 2, 3, 4, 5};
    }
    // Here the places come from the schema, so the query must return the KNIHY columns first and
    // in schema order.
    return {SloupecKnihy(QStringLiteral("ID_KNIHY_KNIHY")),
            SloupecKnihy(QStringLiteral("ID_KATEGORIE_KNIHY")),
            SloupecKnihy(QStringLiteral("KOD")),
            SloupecKnihy(QStringLiteral("NAZEV")),
            SloupecKnihy(QStringLiteral("AUTOR")),
            SloupecKnihy(QStringLiteral("CENA"))};
}

// The operator's Czech order with letter case telling texts apart ("Cukr" < "Čáp" < "Hrad" <
// "Chata"); the engine's collation ignores case, which is why the list sorts on its own keys.
QCollator CeskyKolator() {
    QCollator kolator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
    kolator.setCaseSensitivity(Qt::CaseSensitive);
    return kolator;
}

} // namespace

CModelSestavy::CModelSestavy(QObject* pRodic)
    : QAbstractTableModel(pRodic) {}

const QStringList& CModelSestavy::NadpisySloupcu() {
    static const QStringList s_nadpisy = {QStringLiteral("Kód"), QStringLiteral("Název"),
                                          QStringLiteral("Autor"), QStringLiteral("Kategorie"),
                                          QStringLiteral("Cena")};
    return s_nadpisy;
}

const QList<int>& CModelSestavy::SirkyPriVytvoreni() {
    static const QList<int> s_sirky = {67, 244, 140, 140, 60};
    return s_sirky;
}

void CModelSestavy::Uvolni() {
    m_strTexty = QString();
    // Swapping with an empty vector gives the memory back, which clear() alone would not have to
    // do. The caller must be inside a model reset, as the rows vanish here.
    std::vector<SRadek>().swap(m_radky);
    std::vector<qint32>().swap(m_poradi);
    m_kategorie.clear();
    m_dCelkem = 0.0;
}

void CModelSestavy::Vyprazdni() {
    beginResetModel();
    Uvolni();
    endResetModel();
}

CModelSestavy::EVysledek CModelSestavy::Napln(CDatabaze& db, const QString& strSQL,
                                              const QVariantList& hodnoty) {
    // The reset starts before the old rows are freed, so that an attached view does not read them
    // halfway through.
    beginResetModel();
    Uvolni();
    EVysledek vysledek = EVysledek::Nacteno;
    try {
        // The category names once, instead of a look-up for every book.
        QHash<qint32, qint32> indexKategorie;
        const std::unique_ptr<CPrikazStroje> pKategorie =
            db.Priprav(QStringLiteral("SELECT ID_KATEGORIE_KATEGORIE, NAZEV FROM KATEGORIE"));
        while (pKategorie->Krok()) {
            // The index is the size of the list before the name is added, so the first category
            // gets 0, the second 1.
            indexKategorie.insert(static_cast<qint32>(pKategorie->Cislo(0)),
                                  static_cast<qint32>(m_kategorie.size()));
            m_kategorie.append(pKategorie->Text(1));
        }

        // ZuzDotaz rewrites the text it is given, so it works on a copy.
        QString strDotaz = strSQL;
        const SSloupceVysledku sloupce = ZuzDotaz(strDotaz);
        const std::unique_ptr<CPrikazStroje> pKnihy = db.Priprav(strDotaz);
        CPrikazStroje& knihy = *pKnihy;
        knihy.Svaz(hodnoty);
        while (knihy.Krok()) {
            const auto it =
                indexKategorie.constFind(static_cast<qint32>(knihy.Cislo(sloupce.nIdKategorie)));
            // One book with an unknown category rejects the whole report: the loop stops and the
            // rows read so far are dropped below.
            if (it == indexKategorie.cend()) {
                knihy.Reset();
                vysledek = EVysledek::ChybiKategorie;
                break;
            }
            const QString strKod = knihy.Text(sloupce.nKod);
            const QString strNazev = knihy.Text(sloupce.nNazev);
            const QString strAutor = knihy.Text(sloupce.nAutor);
            SRadek radek{};
            // The start is taken before the texts are appended. With a start of 100 and lengths 3,
            // 7 and 5, the code begins at 100, the title at 103, the author at 110 and the next
            // book at 115.
            radek.nZacatek = static_cast<qint32>(m_strTexty.size());
            radek.nDelkaKodu = static_cast<qint32>(strKod.size());
            radek.nDelkaNazvu = static_cast<qint32>(strNazev.size());
            radek.nDelkaAutora = static_cast<qint32>(strAutor.size());
            radek.nKategorie = *it;
            radek.fCena = static_cast<float>(knihy.Realne(sloupce.nCena));
            radek.nIdKnihy = static_cast<qint32>(knihy.Cislo(sloupce.nId));
            m_strTexty.append(strKod);
            m_strTexty.append(strNazev);
            m_strTexty.append(strAutor);
            m_radky.push_back(radek);
            // The total adds the prices as rounded to float, the same values that the rows hold.
            m_dCelkem += static_cast<double>(radek.fCena);
        }
        if (vysledek == EVysledek::Nacteno) {
            // The list starts in the reverse of the query's order: books read as 7, 8, 9 are
            // listed as 9, 8, 7. The texts need not move, since each row carries its own start.
            // The order then begins as 0, 1, 2 and so on.
            std::reverse(m_radky.begin(), m_radky.end());
            m_poradi.resize(m_radky.size());
            std::iota(m_poradi.begin(), m_poradi.end(), 0);
            m_strTexty.squeeze();
        } else {
            Uvolni();
        }
    } catch (...) {
        // The reset has to be ended on this path too, or the views would wait for it for good. The
        // model is emptied first, so they find no half-loaded rows.
        Uvolni();
        endResetModel();
        throw;
    }
    endResetModel();
    return vysledek;
}

int CModelSestavy::rowCount(const QModelIndex& rodic) const {
    // A valid parent means a cell, and the cells of a flat table have no children.
    return rodic.isValid() ? 0 : static_cast<int>(m_poradi.size());
}

int CModelSestavy::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : POCET_SLOUPCU;
}

QString CModelSestavy::Usek(qint32 nZacatek, qint32 nDelka) const {
    // Makes a text of its own, which stays valid after the model is emptied or loaded again.
    return QString(m_strTexty.constData() + nZacatek, nDelka);
}

QString CModelSestavy::Text(int nRadek, int nSloupec) const {
    const SRadek& radek = Radek(nRadek);
    switch (nSloupec) {
    case KOD:
        return Usek(radek.nZacatek, radek.nDelkaKodu);
    case NAZEV:
        return Usek(radek.nZacatek + radek.nDelkaKodu, radek.nDelkaNazvu);
    case AUTOR:
        return Usek(radek.nZacatek + radek.nDelkaKodu + radek.nDelkaNazvu, radek.nDelkaAutora);
    case KATEGORIE:
        return m_kategorie.at(radek.nKategorie);
    case CENA:
        // The leading :: is needed because the member Cena, which takes a row number, hides the
        // formatting function.
        return ::Cena(radek.fCena);
    default:
        return {};
    }
}

QStringList CModelSestavy::Bunky(int nRadek) const {
    QStringList bunky;
    bunky.reserve(POCET_SLOUPCU);
    for (int nSloupec = 0; nSloupec < POCET_SLOUPCU; ++nSloupec) {
        bunky.append(Text(nRadek, nSloupec));
    }
    return bunky;
}

float CModelSestavy::Cena(int nRadek) const {
    return Radek(nRadek).fCena;
}

qint32 CModelSestavy::IdKnihy(int nRadek) const {
    return Radek(nRadek).nIdKnihy;
}

QVariant CModelSestavy::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (nRole == Qt::DisplayRole) {
        return Text(index.row(), index.column());
    }
    if (nRole == Qt::TextAlignmentRole) {
        const Qt::Alignment vodorovne = index.column() == CENA ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(vodorovne | Qt::AlignVCenter);
    }
    return {};
}

QVariant CModelSestavy::headerData(int nSekce, Qt::Orientation orientace, int nRole) const {
    if (orientace != Qt::Horizontal || nSekce < 0 || nSekce >= POCET_SLOUPCU) {
        return {};
    }
    if (nRole == Qt::DisplayRole) {
        return NadpisySloupcu().at(nSekce);
    }
    if (nRole == Qt::TextAlignmentRole) {
        const Qt::Alignment vodorovne = nSekce == CENA ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(vodorovne | Qt::AlignVCenter);
    }
    return {};
}

// Each row's key is made once, so the sort compares bytes (texts) or numbers (prices, and the
// rank of the few category names) rather than running the collator n log n times.
void CModelSestavy::sort(int nSloupec, Qt::SortOrder /*poradi*/) {
    // The direction asked for is not used: the order is ascending for every column. Fewer than two
    // rows leave nothing to arrange.
    if (nSloupec < 0 || nSloupec >= POCET_SLOUPCU || m_poradi.size() < 2) {
        return;
    }
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The persistent indexes are read after the signal, because views may create some of their own
    // while handling it. The old order is kept as well, to find out which book each index meant.
    const QModelIndexList stare = persistentIndexList();
    std::vector<qint32> predchozi = m_poradi;

    if (nSloupec == CENA) {
        // NaN would break the ordering; a price that is no number goes first.
        const auto klic = [this](qint32 nRadek) {
            const float fCena = m_radky[nRadek].fCena;
            return std::isnan(fCena) ? -std::numeric_limits<float>::infinity() : fCena;
        };
        // The sort is stable, so books of equal price keep the order they had. Sorting by author
        // and then by price leaves the authors in order within each price.
        std::stable_sort(m_poradi.begin(), m_poradi.end(),
                         [&](qint32 a, qint32 b) { return klic(a) < klic(b); });
    } else if (nSloupec == KATEGORIE) {
        const QCollator kolator = CeskyKolator();
        // This lists category numbers in the order of their names; rad below is the reverse,
        // giving the rank for a category number.
        std::vector<qint32> poradiKategorii(m_kategorie.size());
        std::iota(poradiKategorii.begin(), poradiKategorii.end(), 0);
        std::stable_sort(poradiKategorii.begin(), poradiKategorii.end(), [&](qint32 a, qint32 b) {
            return kolator.compare(m_kategorie.at(a), m_kategorie.at(b)) < 0;
        });
        std::vector<qint32> rad(m_kategorie.size());
        for (qint32 i = 0; i < static_cast<qint32>(poradiKategorii.size()); ++i) {
            // Categories with equal names share a rank, so their books are not kept apart. For the
            // names Sci-fi, Drama, Drama the sorted numbers are 1, 2, 0, and the ranks by category
            // number become 2, 0, 0.
            const bool bStejne =
                i > 0 && kolator.compare(m_kategorie.at(poradiKategorii[i]),
                                         m_kategorie.at(poradiKategorii[i - 1])) == 0;
            rad[poradiKategorii[i]] = bStejne ? rad[poradiKategorii[i - 1]] : i;
        }
        std::stable_sort(m_poradi.begin(), m_poradi.end(), [&](qint32 a, qint32 b) {
            return rad[m_radky[a].nKategorie] < rad[m_radky[b].nKategorie];
        });
    } else {
        const QCollator kolator = CeskyKolator();
        std::vector<QCollatorSortKey> klice;
        klice.reserve(m_radky.size());
        // The keys are stored by the row's number in m_radky, not by its place in the list,
        // because the values compared in the sort are those numbers.
        for (qint32 nRadek = 0; nRadek < static_cast<qint32>(m_radky.size()); ++nRadek) {
            const SRadek& radek = m_radky[nRadek];
            qint32 nZacatek = radek.nZacatek;
            qint32 nDelka = radek.nDelkaKodu;
            // The author passes through both steps, so the column numbers must rise from code to
            // title to author. With a start of 100 and lengths 3, 7 and 5, the start moves to 103
            // and then 110, and the length ends as 5.
            if (nSloupec >= NAZEV) {
                nZacatek += radek.nDelkaKodu;
                nDelka = radek.nDelkaNazvu;
            }
            if (nSloupec == AUTOR) {
                nZacatek += radek.nDelkaNazvu;
                nDelka = radek.nDelkaAutora;
            }
            klice.push_back(kolator.sortKey(Usek(nZacatek, nDelka)));
        }
        std::stable_sort(m_poradi.begin(), m_poradi.end(),
                         [&](qint32 a, qint32 b) { return klice[a].compare(klice[b]) < 0; });
    }

    // The selection follows its row.
    std::vector<qint32> novyIndex(m_radky.size());
    // Turns the order round, from place to row into row to place: an order of 2, 0, 1 gives row 2
    // place 0, row 0 place 1 and row 1 place 2.
    for (qint32 i = 0; i < static_cast<qint32>(m_poradi.size()); ++i) {
        novyIndex[m_poradi[i]] = i;
    }
    QModelIndexList nove;
    nove.reserve(stare.size());
    for (const QModelIndex& index : stare) {
        // The old place leads to the row through the former order, and the row to its new place.
        // If the order was 0, 1, 2 and is now 2, 0, 1, an index at place 2 moves to place 0. The
        // loop variable hides the method index, hence this->.
        nove.append(this->index(novyIndex[predchozi[index.row()]], index.column()));
    }
    // Both lists must match item by item, and the change has to be made before layoutChanged tells
    // the views to look again.
    changePersistentIndexList(stare, nove);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
