#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine, or a missing row that an operation treats as one.
class CDatabazovaChyba : public std::runtime_error {
public:
    explicit CDatabazovaChyba(const QString& strPopis)
        : std::runtime_error(strPopis.toStdString()) {}
    QString Popis() const { return QString::fromStdString(what()); }
};
