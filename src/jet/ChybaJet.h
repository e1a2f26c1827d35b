#pragma once

#include <QString>
#include <stdexcept>

// A table source that cannot be opened or read, or holds a column of a type it cannot give.
class CChybaJet : public std::runtime_error {
public:
    explicit CChybaJet(const QString& strPopis)
        : std::runtime_error(strPopis.toStdString()) {}
    QString Popis() const { return QString::fromStdString(what()); }

    // The refusals every source gives the same way.
    static CChybaJet ChybiTabulka(const QString& strTabulka) {
        return CChybaJet(QStringLiteral("Zdroj nemá tabulku %1.").arg(strTabulka));
    }
    static CChybaJet ChybiSloupec(const QString& strTabulka, const QString& strSloupec) {
        return CChybaJet(QStringLiteral("Tabulka %1 nemá sloupec %2.").arg(strTabulka, strSloupec));
    }
    static CChybaJet JinyTyp(const QString& strTabulka, const QString& strSloupec,
                             const QString& strTyp) {
        return CChybaJet(QStringLiteral("Sloupec %1 tabulky %2 je typu %3, který nelze převzít.")
                             .arg(strSloupec, strTabulka, strTyp));
    }
};

// The reader process (tesmar-jet) is not where the program looks for it or cannot be started:
// the installation is incomplete, the file itself was never looked at.
class CChybaCtenare : public CChybaJet {
public:
    using CChybaJet::CChybaJet;
};
