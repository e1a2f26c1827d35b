/*
 * Builds HTML text and encodes it in Windows-1250 on its way to the export file. Table rows are
 * put together as Unicode text, with the cells escaped, and pass through ZapisRadek, which appends
 * their bytes straight to the file's buffer. The encoding looks each character up in a table made
 * on first use and writes a numeric reference for one the code page lacks. A page is opened first
 * and closed last, and the close tells whether it was written.
 */
#include "reports/HtmlTabulka.h"

#include <QTextCodec>
#include <algorithm>
#include <array>

namespace {

// The Windows-1250 byte of every character of the Basic Multilingual Plane, 0 where the code
// page has none (NUL itself is never in a text of the data).
const std::array<quint8, 0x10000>& TabulkaWin1250() {
    static const std::array<quint8, 0x10000> s_tabulka = [] {
        std::array<quint8, 0x10000> tabulka{};
        const QTextCodec* pKodek = QTextCodec::codecForName("Windows-1250");
        // The table is the codec turned round: byte 0x8A decodes to U+0160, so entry 0x160 becomes
        // 0x8A. Bytes without a character are skipped and leave no entry.
        for (int nBajt = 1; nBajt < 256; ++nBajt) {
            const char cBajt = static_cast<char>(nBajt);
            const QString strZnak = pKodek->toUnicode(&cBajt, 1);
            if (strZnak.size() == 1 && strZnak.at(0) != QChar::ReplacementCharacter) {
                tabulka[strZnak.at(0).unicode()] = static_cast<quint8>(nBajt);
            }
        }
        return tabulka;
    }();
    return s_tabulka;
}

// "&#NNNN;" at p; returns the end.
char* Odkaz(char* p, char32_t nKod) {
    char aCislice[10];
    int nCislic = 0;
    // The digits come out from the last to the first, so 337 is stored as 7, 3, 3 and written
    // backwards below. The largest code, 1114111, needs 7 of the 10 places.
    do {
        aCislice[nCislic++] = static_cast<char>('0' + nKod % 10);
        nKod /= 10;
    } while (nKod != 0);
    *p++ = '&';
    *p++ = '#';
    while (nCislic > 0) {
        *p++ = aCislice[--nCislic];
    }
    *p++ = ';';
    return p;
}

// The longest a character becomes: "&#1114111;".
constexpr qsizetype nNejdelsiZnak = 10;

} // namespace

QString CHtmlTabulka::Escapuj(const QString& strText) {
    const auto jeZvlastni = [](QChar znak) {
        return znak == u'&' || znak == u'<' || znak == u'>' || znak == u'"';
    };
    // Most texts have nothing to escape and are passed on without a copy.
    if (std::none_of(strText.cbegin(), strText.cend(), jeZvlastni)) {
        return strText;
    }
    QString strVysledek;
    strVysledek.reserve(strText.size() + 16);
    for (const QChar znak : strText) {
        switch (znak.unicode()) {
        case '&':
            strVysledek.append(QLatin1String("&amp;"));
            break;
        case '<':
            strVysledek.append(QLatin1String("&lt;"));
            break;
        case '>':
            strVysledek.append(QLatin1String("&gt;"));
            break;
        case '"':
            strVysledek.append(QLatin1String("&quot;"));
            break;
        default:
            strVysledek.append(znak);
        }
    }
    return strVysledek;
}

QByteArray CHtmlTabulka::Koduj(const QString& strText) {
    QByteArray bajty;
    PridejKodovane(strText, bajty);
    return bajty;
}

// Room for the worst case is made once per text, so that each character is one store.
void CHtmlTabulka::PridejKodovane(const QString& strText, QByteArray& cil) {
    const std::array<quint8, 0x10000>& tabulka = TabulkaWin1250();
    const qsizetype nZacatek = cil.size();
    // Two bytes for each UTF-16 unit cover the widest ordinary case, a line end that becomes CR
    // LF.
    qsizetype nMisto = 2 * strText.size();
    cil.resize(nZacatek + nMisto);
    char* p = cil.data() + nZacatek;
    const char16_t* pZnak = reinterpret_cast<const char16_t*>(strText.constData());
    const char16_t* const pKonec = pZnak + strText.size();
    for (; pZnak < pKonec; ++pZnak) {
        const char16_t nZnak = *pZnak;
        if (nZnak == u'\n') {
            *p++ = '\r';
            *p++ = '\n';
        } else if (nZnak < 0x80) {
            *p++ = static_cast<char>(nZnak);
        } else if (tabulka[nZnak] != 0) {
            *p++ = static_cast<char>(tabulka[nZnak]);
        } else {
            // A reference may outgrow the room: make more for it and the rest.
            const qsizetype nHotovo = p - cil.data();
            // Each reference brings its own 10 bytes, so the two bytes kept for each unit still to
            // come are not used up. A text of one such character grows from 2 bytes of room to 12.
            nMisto += nNejdelsiZnak;
            cil.resize(nZacatek + nMisto);
            // The resize may move the data, so the write position is restored from its offset.
            p = cil.data() + nHotovo;
            if (QChar::isHighSurrogate(nZnak) && pZnak + 1 < pKonec &&
                QChar::isLowSurrogate(pZnak[1])) {
                // A surrogate pair is one character and gives one reference: D83D DE00 becomes
                // "&#128512;". The second half is then skipped.
                p = Odkaz(p, QChar::surrogateToUcs4(nZnak, pZnak[1]));
                ++pZnak;
            } else {
                p = Odkaz(p, nZnak);
            }
        }
    }
    // Cuts off the room that was not needed: "a\n" reserves 4 bytes and uses 3.
    cil.resize(p - cil.data());
}

bool CHtmlTabulka::Otevri(const QString& strCesta) {
    return m_soubor.Otevri(strCesta);
}

bool CHtmlTabulka::ZapisRadek(const QString& strText) {
    // After a failure nothing more is encoded, and every later call returns false too.
    if (m_soubor.Chyba()) {
        return false;
    }
    PridejKodovane(strText, m_soubor.Buffer());
    return m_soubor.Zapsano();
}

bool CHtmlTabulka::ZacniTabulku() {
    return ZapisRadek(QStringLiteral("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\n"));
}

bool CHtmlTabulka::UkonciTabulku() {
    return ZapisRadek(QStringLiteral("</TABLE></CENTER>\n"));
}

void CHtmlTabulka::NastavFormatBunky(const QString& strAtributy, const QString& strPredpona,
                                     const QString& strPripona) {
    // These three are markup and go into the page unescaped, unlike the cell texts, so they must
    // not come from the data.
    m_strAtributy = strAtributy;
    m_strPredpona = strPredpona;
    m_strPripona = strPripona;
}

bool CHtmlTabulka::ZapisRadekTabulky(const QStringList& bunky) {
    QString strRadek;
    strRadek.reserve(256);
    strRadek += QStringLiteral("<TR>\n");
    for (const QString& strBunka : bunky) {
        strRadek += QLatin1String("<TD ");
        strRadek += m_strAtributy;
        strRadek += QLatin1String("> ");
        strRadek += m_strPredpona;
        strRadek += QLatin1Char(' ');
        strRadek += Escapuj(strBunka);
        strRadek += QLatin1Char(' ');
        strRadek += m_strPripona;
        strRadek += QLatin1String(" </TD>\n");
    }
    strRadek += QStringLiteral("</TR>\n");
    return ZapisRadek(strRadek);
}

bool CHtmlTabulka::Zavri() {
    return m_soubor.Zavri();
}
