/*
 * Finds the first difference between the model and what was read back and words it as one line; an
 * empty string means they agree. For the data, PrvniRozdil checks the duplicates, then the
 * counters, then table after table. RozdilTabulky walks two maps side by side and passes two
 * unequal rows under one key to RozdilRadku, which looks for the column. The templates get names
 * and values from the row type's Sloupce, and the overloads of Hodnota and TextKlice choose the
 * text form by type.
 */
#include "soak/StavKnihovny.h"

#include <QStringList>

namespace {

// Keeps the report short and on one line. RozdilRadku compares these texts, so two values longer
// than 60 characters that share their first 60 count as alike there, and the row gets the general
// message.
QString Hodnota(const QString& str) {
    QString strKratky = str.size() > 60 ? str.left(60) + QStringLiteral("…") : str;
    strKratky.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + strKratky + QLatin1Char('"');
}
QString Hodnota(qint32 n) {
    return QString::number(n);
}
QString Hodnota(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}
// Nine significant digits are enough to tell any two distinct finite floats apart.
QString Hodnota(float f) {
    return QString::number(double(f), 'g', 9);
}

QString TextKlice(qint32 nKlic) {
    return QString::number(nKlic);
}
QString TextKlice(const std::pair<qint32, qint32>& klic) {
    return QStringLiteral("%1/%2").arg(klic.first).arg(klic.second);
}

// The row's columns as "NAME=value", for a row one side lacks.
template <class TRadek>
QString CelyRadek(const TRadek& radek) {
    QStringList sloupce;
    TRadek::Sloupce(radek, [&sloupce](const char* szSloupec, const auto& hodnota) {
        sloupce.append(QString::fromLatin1(szSloupec) + QLatin1Char('=') + Hodnota(hodnota));
    });
    return sloupce.join(QLatin1Char(' '));
}

template <class TRadek>
QString RozdilRadku(const QString& strMisto, const TRadek& model, const TRadek& databaze) {
    QString strRozdil;
    QStringList modelove;
    // The first pass stores the model's texts by position. The second can look them up by nSloupec
    // because both rows go through the same Sloupce, in the same order.
    TRadek::Sloupce(model, [&modelove](const char*, const auto& hodnota) {
        modelove.append(Hodnota(hodnota));
    });
    int nSloupec = 0;
    TRadek::Sloupce(databaze, [&](const char* szSloupec, const auto& hodnota) {
        const QString strDatabaze = Hodnota(hodnota);
        // Keeps the first difference only. The walk cannot be stopped from inside, so later
        // columns are still visited and counted.
        if (strRozdil.isEmpty() && strDatabaze != modelove.at(nSloupec)) {
            strRozdil = QStringLiteral("%1: %2 v databázi %3, v modelu %4")
                            .arg(strMisto, QString::fromLatin1(szSloupec), strDatabaze,
                                 modelove.at(nSloupec));
        }
        ++nSloupec;
    });
    // Equal texts of the values but unequal rows: a float that prints alike.
    return strRozdil.isEmpty() ? strMisto + QStringLiteral(": řádky se liší") : strRozdil;
}

template <class TKlic, class TRadek>
QString RozdilTabulky(const std::map<TKlic, TRadek>& model,
                      const std::map<TKlic, TRadek>& databaze) {
    auto itModel = model.begin();
    auto itDatabaze = databaze.begin();
    const QString strTabulka = QString::fromLatin1(TRadek::szTabulka);
    // Both maps are sorted, so the smaller of the two current keys is one the other side lacks.
    // With keys 1, 2, 4 in the model and 1, 3, 4 in the database, 1 matches, then 2 < 3 reports
    // row 2 as missing from the database.
    while (itModel != model.end() || itDatabaze != databaze.end()) {
        if (itDatabaze == databaze.end() ||
            (itModel != model.end() && itModel->first < itDatabaze->first)) {
            return QStringLiteral("%1 %2: řádek v databázi chybí (model: %3)")
                .arg(strTabulka, TextKlice(itModel->first), CelyRadek(itModel->second));
        }
        // itDatabaze can be read here: had it been at its end, the branch above would have
        // returned.
        if (itModel == model.end() || itDatabaze->first < itModel->first) {
            return QStringLiteral("%1 %2: řádek navíc v databázi (%3)")
                .arg(strTabulka, TextKlice(itDatabaze->first), CelyRadek(itDatabaze->second));
        }
        if (!(itModel->second == itDatabaze->second)) {
            return RozdilRadku(strTabulka + QLatin1Char(' ') + TextKlice(itModel->first),
                               itModel->second, itDatabaze->second);
        }
        ++itModel;
        ++itDatabaze;
    }
    return {};
}

} // namespace

QString PrvniRozdil(const SDataKnihovny& model, const SDataKnihovny& databaze) {
    // Comes first because a map keeps one row per key, so the comparison of the tables could not
    // show a second one.
    if (!databaze.strDvojity.isEmpty()) {
        return databaze.strDvojity;
    }
    if (!(model.ids == databaze.ids)) {
        return RozdilRadku(QStringLiteral("IDS"), model.ids, databaze.ids);
    }
    // The whole list is built before the loop starts, so all five tables are compared each time;
    // its order decides which difference is reported.
    for (const QString& strRozdil : {RozdilTabulky(model.knihy, databaze.knihy),
                                     RozdilTabulky(model.klienti, databaze.klienti),
                                     RozdilTabulky(model.kategorie, databaze.kategorie),
                                     RozdilTabulky(model.vypujcky, databaze.vypujcky),
                                     RozdilTabulky(model.vraceni, databaze.vraceni)}) {
        if (!strRozdil.isEmpty()) {
            return strRozdil;
        }
    }
    return {};
}

QString PrvniRozdil(const SNastaveniKnihovny& model, const SNastaveniKnihovny& soubor) {
    // The values are widened to qint32 so that quint16, bool and qint32 fit one array; a flag
    // therefore prints as 0 or 1.
    const std::pair<const char*, std::pair<qint32, qint32>> polozky[] = {
        {"nTiskPujcky", {model.nTiskPujcky, soubor.nTiskPujcky}},
        {"nTiskVraceni", {model.nTiskVraceni, soubor.nTiskVraceni}},
        {"bNeomezovat", {model.bNeomezovat, soubor.bNeomezovat}},
        {"nDnuVypujcky", {model.nDnuVypujcky, soubor.nDnuVypujcky}},
        {"bCteckaKodu", {model.bCteckaKodu, soubor.bCteckaKodu}},
    };
    for (const auto& [szPolozka, hodnoty] : polozky) {
        if (hodnoty.first != hodnoty.second) {
            return QStringLiteral("nastavení %1: v souboru %2, v modelu %3")
                .arg(QString::fromLatin1(szPolozka))
                .arg(hodnoty.second)
                .arg(hodnoty.first);
        }
    }
    return {};
}
