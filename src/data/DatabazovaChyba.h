#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine, or a missing row that an operation treats as one.
class CDatabazovaChyba : public std::runtime_error {
public:
    explicit CDatabazovaChyba(const QString& strPopis, bool bZamcena = false)
        : std::runtime_error(strPopis.toStdString())
        , m_bZamcena(bZamcena) {}
    QString Popis() const { return QString::fromStdString(what()); }
    // Another connection holds the file's lock: the running program, or a tool on its file.
    bool JeZamcena() const { return m_bZamcena; }

private:
    bool m_bZamcena;
};
