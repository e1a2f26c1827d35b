/*
 * Runs one prepared statement on a PostgreSQL connection and reads its result. Bound values wait
 * here as text until the first step or an execution hands them all to the connection object, which
 * returns a complete libpq result. That result belongs to this object and is freed by a reset, at
 * the end of the rows or on destruction. Columns come back in binary form, so the reading methods
 * choose the decoding by the column's type and pass the types they do not decode themselves to the
 * general reader.
 */
#include "data/postgres/PrikazPostgres.h"

#include "data/DatabazovaChyba.h"

#include <QtEndian>
#include <charconv>
#include <cstring>
#include <libpq-fe.h>
#include <utility>

namespace {

// The types of the columns the program reads, as the server numbers them (pg_type.oid).
enum : Oid {
    nTypBool = 16,
    nTypBajty = 17,
    nTypJmeno = 19,
    nTypInt8 = 20,
    nTypInt2 = 21,
    nTypInt4 = 23,
    nTypText = 25,
    nTypOid = 26,
    nTypFloat4 = 700,
    nTypFloat8 = 701,
    nTypNeznamy = 705,
    nTypBpchar = 1042,
    nTypVarchar = 1043,
    nTypVoid = 2278,
};

bool JeText(Oid nTyp) {
    return nTyp == nTypText || nTyp == nTypVarchar || nTyp == nTypBpchar || nTyp == nTypJmeno ||
           nTyp == nTypNeznamy;
}

template <typename T>
QByteArray NejkratsiZapis(T fHodnota) {
    // The shortest text that reads back as the same bits.
    char aZnaky[32];
    // The longest double takes 24 characters, so the buffer suffices. The text has no closing
    // zero, hence the explicit length.
    const auto vysledek = std::to_chars(std::begin(aZnaky), std::end(aZnaky), fHodnota);
    return QByteArray(aZnaky, vysledek.ptr - aZnaky);
}

// The server sends a real as its IEEE bits in network byte order; they are turned round as an
// integer and then copied over, not converted by value.
float Float4(const char* pData) {
    const quint32 nBity = qFromBigEndian<quint32>(pData);
    float fHodnota = 0;
    std::memcpy(&fHodnota, &nBity, sizeof fHodnota);
    return fHodnota;
}

double Float8(const char* pData) {
    const quint64 nBity = qFromBigEndian<quint64>(pData);
    double fHodnota = 0;
    std::memcpy(&fHodnota, &nBity, sizeof fHodnota);
    return fHodnota;
}

} // namespace

// One slot for each parameter, all NULL until bound. The slots are counted through m_pPrikaz,
// which therefore has to stay declared before m_hodnoty.
CPrikazPostgres::CPrikazPostgres(CStrojPostgres& stroj,
                                 std::shared_ptr<CStrojPostgres::SPripraveny> pPrikaz)
    : m_stroj(stroj)
    , m_pPrikaz(std::move(pPrikaz))
    , m_hodnoty(static_cast<std::size_t>(m_pPrikaz->nParametru)) {}

CPrikazPostgres::~CPrikazPostgres() {
    PQclear(m_pVysledek);
}

// The slot of a parameter, already marked as not NULL; ?1 is slot 0. An index out of range throws
// before the pending run is touched.
CPrikazPostgres::SHodnota& CPrikazPostgres::Misto(int nIndex) {
    if (nIndex < 1 || nIndex > m_pPrikaz->nParametru) {
        throw CDatabazovaChyba(
            QStringLiteral("Hodnotu %1 nelze svázat, příkaz má parametrů %2 (%3)")
                .arg(nIndex)
                .arg(m_pPrikaz->nParametru)
                .arg(QString::fromUtf8(m_pPrikaz->sql)));
    }
    // A value bound ends the run still pending, as on SQLite: the next step sends it anew.
    if (m_pVysledek != nullptr) {
        Reset();
    }
    SHodnota& misto = m_hodnoty[static_cast<std::size_t>(nIndex - 1)];
    misto.bNull = false;
    return misto;
}

// Chooses the text form by the type held. Types without a case of their own go by their QString
// conversion.
void CPrikazPostgres::Svaz(int nIndex, const QVariant& hodnota) {
    if (hodnota.isNull()) {
        SvazNull(nIndex);
        return;
    }
    switch (hodnota.typeId()) {
    case QMetaType::Bool:
        Misto(nIndex).text = hodnota.toBool() ? "true" : "false";
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        SvazCislo(nIndex, hodnota.toLongLong());
        break;
    // Kept apart from the signed types: a value above 9223372036854775807 would turn negative as
    // qint64.
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        Misto(nIndex).text = QByteArray::number(hodnota.toULongLong());
        break;
    // Written at its own precision: the float 0.1 goes out as 0.1, while widened to double it
    // would be 0.10000000149011612.
    case QMetaType::Float:
        Misto(nIndex).text = NejkratsiZapis(hodnota.toFloat());
        break;
    case QMetaType::Double:
        Misto(nIndex).text = NejkratsiZapis(hodnota.toDouble());
        break;
    default:
        SvazText(nIndex, hodnota.toString());
        break;
    }
}

void CPrikazPostgres::SvazCislo(int nIndex, qint64 nHodnota) {
    Misto(nIndex).text = QByteArray::number(nHodnota);
}

// The check comes before the slot is taken, so a refused text leaves the old value and the pending
// run as they were.
void CPrikazPostgres::SvazText(int nIndex, const QString& strHodnota) {
    // A text value ends at its first NUL on the way to the server, which stores none.
    if (strHodnota.contains(QChar(0))) {
        throw CDatabazovaChyba(
            QStringLiteral("Hodnotu %1 nelze svázat, text obsahuje znak NUL (%2)")
                .arg(nIndex)
                .arg(QString::fromUtf8(m_pPrikaz->sql)));
    }
    Misto(nIndex).text = strHodnota.toUtf8();
}

void CPrikazPostgres::SvazNull(int nIndex) {
    SHodnota& misto = Misto(nIndex);
    misto.text.clear();
    // Has to follow Misto, which clears the flag.
    misto.bNull = true;
}

// Puts every slot back to NULL but leaves a pending result alone; ending the run is up to Reset.
void CPrikazPostgres::ZrusVazby() {
    for (SHodnota& hodnota : m_hodnoty) {
        hodnota = SHodnota();
    }
}

// Sends the statement with the present values and takes over the result. The old result is dropped
// first, so if the call throws, the statement is left reset.
void CPrikazPostgres::Spust() {
    Reset();
    std::vector<const char*> hodnoty;
    hodnoty.reserve(m_hodnoty.size());
    for (const SHodnota& hodnota : m_hodnoty) {
        // A null pointer stands for NULL, an empty text is a pointer to an empty string. The
        // pointers lead into m_hodnoty, which must not change during the call.
        hodnoty.push_back(hodnota.bNull ? nullptr : hodnota.text.constData());
    }
    m_pVysledek = m_stroj.Spust(*m_pPrikaz, hodnoty);
    m_nRadku = PQntuples(m_pVysledek);
}

// The row index starts at -1, so with two rows the steps reach 0 and 1 and return true; the third
// reaches 2, resets and returns false. A step after that sends the statement again.
bool CPrikazPostgres::Krok() {
    if (m_pVysledek == nullptr) {
        Spust();
    }
    if (++m_nRadek < m_nRadku) {
        return true;
    }
    Reset();
    return false;
}

int CPrikazPostgres::Proved() {
    Spust();
    // The count is a text inside the result and must be read before Reset frees it. A command
    // without a count gives an empty text, which reads as 0.
    const int nZmeneno = QByteArray(PQcmdTuples(m_pVysledek)).toInt();
    Reset();
    return nZmeneno;
}

// Can be repeated freely, as PQclear accepts a null pointer. The bound values stay.
void CPrikazPostgres::Reset() {
    PQclear(m_pVysledek);
    m_pVysledek = nullptr;
    m_nRadek = -1;
    m_nRadku = 0;
}

// The row and column are checked before libpq is asked for them. The pointer is valid until the
// result is freed.
const char* CPrikazPostgres::Bunka(int nSloupec) const {
    if (m_pVysledek == nullptr || m_nRadek < 0 || m_nRadek >= m_nRadku || nSloupec < 0 ||
        nSloupec >= PQnfields(m_pVysledek) || PQgetisnull(m_pVysledek, m_nRadek, nSloupec)) {
        return nullptr;
    }
    return PQgetvalue(m_pVysledek, m_nRadek, nSloupec);
}

// Each width is read with the sign of its type, so an int2 of -1 stays -1, while an oid is
// unsigned. Other types go through Hodnota, which sends back here only the types listed in this
// switch, so the two cannot call each other endlessly.
qint64 CPrikazPostgres::Cislo(int nSloupec) const {
    const char* pData = Bunka(nSloupec);
    if (pData == nullptr) {
        return 0;
    }
    switch (PQftype(m_pVysledek, nSloupec)) {
    case nTypInt4:
        return qFromBigEndian<qint32>(pData);
    case nTypInt8:
        return qFromBigEndian<qint64>(pData);
    case nTypBool:
        return pData[0] != 0 ? 1 : 0;
    case nTypInt2:
        return qFromBigEndian<qint16>(pData);
    case nTypOid:
        return qFromBigEndian<quint32>(pData);
    default:
        return Hodnota(nSloupec).toLongLong();
    }
}

double CPrikazPostgres::Realne(int nSloupec) const {
    const char* pData = Bunka(nSloupec);
    if (pData == nullptr) {
        return 0;
    }
    switch (PQftype(m_pVysledek, nSloupec)) {
    case nTypFloat4:
        return Float4(pData);
    case nTypFloat8:
        return Float8(pData);
    default:
        // A whole number gets here as well: Hodnota reads it through Cislo and the QVariant
        // converts it.
        return Hodnota(nSloupec).toDouble();
    }
}

QString CPrikazPostgres::Text(int nSloupec) const {
    const char* pData = Bunka(nSloupec);
    if (pData == nullptr) {
        return {};
    }
    if (JeText(PQftype(m_pVysledek, nSloupec))) {
        // The length comes from the result, so the text need not be measured. A Bool, which is not
        // a text type, falls through and reads as "1" or "0".
        return QString::fromUtf8(pData, PQgetlength(m_pVysledek, m_nRadek, nSloupec));
    }
    return Hodnota(nSloupec).toString();
}

// The same kinds of value as SQLite gives: whole numbers (also Bool) as qint64, reals as double.
QVariant CPrikazPostgres::Hodnota(int nSloupec) const {
    const char* pData = Bunka(nSloupec);
    if (pData == nullptr) {
        return {};
    }
    const Oid nTyp = PQftype(m_pVysledek, nSloupec);
    switch (nTyp) {
    case nTypInt2:
    case nTypInt4:
    case nTypInt8:
    case nTypBool:
    case nTypOid:
        return Cislo(nSloupec);
    case nTypFloat4:
    case nTypFloat8:
        return Realne(nSloupec);
    case nTypBajty:
        return QByteArray(pData, PQgetlength(m_pVysledek, m_nRadek, nSloupec));
    case nTypVoid:
        return {};
    default:
        if (JeText(nTyp)) {
            return Text(nSloupec);
        }
        // A query has to cast a column of another type to one of those listed. A NULL of such a
        // type has already returned above, so the error shows only with a value.
        throw CDatabazovaChyba(QStringLiteral("Sloupec %1 má typ %2, který program nečte (%3)")
                                   .arg(nSloupec + 1)
                                   .arg(nTyp)
                                   .arg(QString::fromUtf8(m_pPrikaz->sql)));
    }
}

// Also true when there is no current row or no such column.
bool CPrikazPostgres::JeNull(int nSloupec) const {
    return Bunka(nSloupec) == nullptr;
}

// Zero again after the last row, as the result is gone by then.
int CPrikazPostgres::PocetSloupcu() const {
    return m_pVysledek != nullptr ? PQnfields(m_pVysledek) : 0;
}
