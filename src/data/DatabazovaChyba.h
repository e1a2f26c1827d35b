#pragma once

#include <QString>
#include <stdexcept>

// A failure of the database engine, or a missing row that an operation treats as one.
class CDatabazovaChyba : public std::runtime_error {
public:
    // What the caller may answer differently from any other failure: another connection holds
    // the file's lock (the running program, or a tool on its file); a value that a unique index
    // refused gets the form's own message for a taken code or name; a lost server connection
    // tells the desk to say so and connect again on the next action.
    enum class EDruh { Obecna, Zamcena, Jedinecnost, ZtraceneSpojeni };

    explicit CDatabazovaChyba(const QString& strPopis, EDruh druh = EDruh::Obecna)
        : std::runtime_error(strPopis.toStdString())
        , m_druh(druh) {}
    QString Popis() const { return QString::fromStdString(what()); }
    EDruh Druh() const { return m_druh; }
    bool JeZamcena() const { return m_druh == EDruh::Zamcena; }

private:
    EDruh m_druh;
};
