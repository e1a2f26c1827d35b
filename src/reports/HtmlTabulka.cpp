#include "reports/HtmlTabulka.h"

#include <QTextCodec>
#include <array>

namespace {

constexpr qsizetype nVelikostBufferu = 1 << 16;

// The Windows-1250 byte of every character of the Basic Multilingual Plane, 0 where the code
// page has none (NUL itself is never in a text of the data).
const std::array<quint8, 0x10000>& TabulkaWin1250() {
    static const std::array<quint8, 0x10000> s_tabulka = [] {
        std::array<quint8, 0x10000> tabulka{};
        const QTextCodec* pKodek = QTextCodec::codecForName("Windows-1250");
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

void PridejOdkaz(QByteArray& bajty, char32_t nKod) {
    bajty.append("&#");
    bajty.append(QByteArray::number(static_cast<uint>(nKod)));
    bajty.append(';');
}

} // namespace

QString CHtmlTabulka::Escapuj(const QString& strText) {
    QString strVysledek;
    strVysledek.reserve(strText.size());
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
    const std::array<quint8, 0x10000>& tabulka = TabulkaWin1250();
    QByteArray bajty;
    bajty.reserve(strText.size() + strText.size() / 8);
    for (qsizetype i = 0; i < strText.size(); ++i) {
        const char16_t nZnak = strText.at(i).unicode();
        if (nZnak == u'\n') {
            bajty.append("\r\n");
        } else if (nZnak < 0x80) {
            bajty.append(static_cast<char>(nZnak));
        } else if (QChar::isHighSurrogate(nZnak) && i + 1 < strText.size() &&
                   QChar::isLowSurrogate(strText.at(i + 1).unicode())) {
            PridejOdkaz(bajty, QChar::surrogateToUcs4(nZnak, strText.at(i + 1).unicode()));
            ++i;
        } else if (tabulka[nZnak] != 0) {
            bajty.append(static_cast<char>(tabulka[nZnak]));
        } else {
            PridejOdkaz(bajty, nZnak);
        }
    }
    return bajty;
}

bool CHtmlTabulka::Otevri(const QString& strCesta) {
    m_soubor.setFileName(strCesta);
    m_bChyba = false;
    m_buffer.clear();
    // Unbuffered, so that a short write (a full disk) shows in the count write returns: the
    // device's own buffer would lose it at the flush and commit a cut-off page.
    return m_soubor.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool CHtmlTabulka::Vyprazdni() {
    if (!m_buffer.isEmpty() && m_soubor.write(m_buffer) != m_buffer.size()) {
        m_bChyba = true;
    }
    m_buffer.clear();
    return !m_bChyba;
}

bool CHtmlTabulka::ZapisRadek(const QString& strText) {
    if (m_bChyba || !m_soubor.isOpen()) {
        m_bChyba = true;
        return false;
    }
    m_buffer.append(Koduj(strText));
    return m_buffer.size() < nVelikostBufferu || Vyprazdni();
}

bool CHtmlTabulka::ZacniTabulku() {
    return ZapisRadek(QStringLiteral("<CENTER><TABLE BORDER=\"1\" WIDTH=\"90%\">\n"));
}

bool CHtmlTabulka::UkonciTabulku() {
    return ZapisRadek(QStringLiteral("</TABLE></CENTER>\n"));
}

void CHtmlTabulka::NastavFormatBunky(const QString& strAtributy, const QString& strPredpona,
                                     const QString& strPripona) {
    m_strAtributy = strAtributy;
    m_strPredpona = strPredpona;
    m_strPripona = strPripona;
}

bool CHtmlTabulka::ZapisRadekTabulky(const QStringList& bunky) {
    QString strRadek = QStringLiteral("<TR>\n");
    for (const QString& strBunka : bunky) {
        strRadek += QStringLiteral("<TD ") + m_strAtributy + QStringLiteral("> ") + m_strPredpona +
                    QLatin1Char(' ') + Escapuj(strBunka) + QLatin1Char(' ') + m_strPripona +
                    QStringLiteral(" </TD>\n");
    }
    strRadek += QStringLiteral("</TR>\n");
    return ZapisRadek(strRadek);
}

bool CHtmlTabulka::Zavri() {
    if (!m_soubor.isOpen()) {
        return false;
    }
    if (!Vyprazdni()) {
        m_soubor.cancelWriting();
        m_soubor.commit();
        return false;
    }
    return m_soubor.commit();
}
