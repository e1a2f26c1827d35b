/*
 * Tallies a run and words the closing report. Operace, SelhaniZapisu and Zabiti add to counters
 * while the run goes on, Obsah keeps one finished line about the library, replaced at each call,
 * and Text puts it all together without changing anything. The per-kind arrays are indexed by the
 * numeric value of EDruhOperace, so its values must stay within 0 to nDruhuOperaci - 1.
 */
#include "soak/Souhrn.h"

#include "common/Zpravy.h"

#include <QStringList>

void CSouhrn::Operace(EDruhOperace druh, const QList<int>& zpravy) {
    ++m_operace[size_t(druh)];
    for (int nZprava : zpravy) {
        // A number seen for the first time starts at 0, so the map holds just the messages that
        // occurred, in ascending order for the report.
        ++m_zpravy[nZprava];
    }
}

void CSouhrn::SelhaniZapisu(bool bPlnyDisk, bool bSelhala) {
    ++(bPlnyDisk ? m_nDisk : m_nLimit);
    m_nSelhalo += bSelhala ? 1 : 0;
}

void CSouhrn::Zabiti(std::optional<EDruhOperace> druh, int nCasti) {
    ++m_nZabiti;
    // With no kind the kill fell between two operations: nCasti is ignored and the before, after
    // and part counters stay as they are.
    if (!druh) {
        ++m_nZabitiMezi;
        return;
    }
    ++m_zabiti[size_t(*druh)];
    // -1 counts as after the operation, 0 as before it, and a positive number, say 3 books of a
    // discard, as a part.
    ++(nCasti < 0 ? m_nZabitiPo : nCasti == 0 ? m_nZabitiPred : m_nZabitiCast);
}

void CSouhrn::Obsah(const SDataKnihovny& data) {
    m_strObsah = QStringLiteral("Knihovna na konci: %1 knih, %2 klientů, %3 kategorií, %4 řádků "
                                "výpůjček, %5 řádků vrácení")
                     .arg(data.knihy.size())
                     .arg(data.klienti.size())
                     .arg(data.kategorie.size())
                     .arg(data.vypujcky.size())
                     .arg(data.vraceni.size());
}

QString CSouhrn::Text(quint64 nSeed, qint64 nKroku, double dSekund) const {
    QStringList radky;
    qint64 nHotovo = 0;
    for (qint64 nPocet : m_operace) {
        nHotovo += nPocet;
    }
    // The steps done are the sum of the operation counters: 500 operations in 2.0 s print as 250
    // steps/s. A duration of 0 prints a rate of 0 instead of dividing by it.
    radky.append(QStringLiteral("Zkouška výdrže: seed %1, %2 z %3 kroků za %4 s (%5 kroků/s)")
                     .arg(nSeed)
                     .arg(nHotovo)
                     .arg(nKroku)
                     .arg(dSekund, 0, 'f', 1)
                     .arg(dSekund > 0 ? double(nHotovo) / dSekund : 0.0, 0, 'f', 0));
    radky.append(QStringLiteral("Operace podle druhu:"));
    for (int i = 0; i < nDruhuOperaci; ++i) {
        radky.append(QStringLiteral("  %1 %2")
                         .arg(QString::fromLatin1(NazevDruhu(EDruhOperace(i))), -24)
                         .arg(m_operace[size_t(i)], 7));
    }
    radky.append(QStringLiteral("Zprávy podle čísla (odmítnutí a chyby):"));
    for (const auto& [nZprava, nPocet] : m_zpravy) {
        // A message may run over several lines; only its first, cut to 70 characters, goes in so
        // that each number keeps to one row.
        QString strText = TextZpravy(nZprava).section(QLatin1Char('\n'), 0, 0);
        if (strText.size() > 70) {
            strText = strText.left(70) + QStringLiteral("…");
        }
        radky.append(QStringLiteral("  %1 %2×  %3").arg(nZprava, 3).arg(nPocet, 7).arg(strText));
    }
    radky.append(QStringLiteral("Selhání zápisu: %1 kroků pod limitem velikosti souboru, %2 na "
                                "plném disku; %3 z nich skončilo chybou zápisu se svou zprávou")
                     .arg(m_nLimit)
                     .arg(m_nDisk)
                     .arg(m_nSelhalo));
    QStringList zabiti;
    for (int i = 0; i < nDruhuOperaci; ++i) {
        // Kinds that were never interrupted are left out, unlike in the list of operations above,
        // where a zero is printed too.
        if (m_zabiti[size_t(i)] > 0) {
            zabiti.append(QStringLiteral("%1 %2")
                              .arg(QString::fromLatin1(NazevDruhu(EDruhOperace(i))))
                              .arg(m_zabiti[size_t(i)]));
        }
    }
    if (m_nZabitiMezi > 0) {
        zabiti.append(QStringLiteral("mezi operacemi %1").arg(m_nZabitiMezi));
    }
    radky.append(
        QStringLiteral("Zabití přežitá: %1%2; soubory jako před operací %3×, jako po "
                       "ní %4×, vyřazení jen části knih %5×")
            .arg(m_nZabiti)
            .arg(zabiti.isEmpty()
                     ? QString()
                     : QStringLiteral(" (") + zabiti.join(QStringLiteral(", ")) + QLatin1Char(')'))
            .arg(m_nZabitiPred)
            .arg(m_nZabitiPo)
            .arg(m_nZabitiCast));
    if (!m_strObsah.isEmpty()) {
        radky.append(m_strObsah);
    }
    return radky.join(QLatin1Char('\n'));
}
