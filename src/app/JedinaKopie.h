#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// One copy of the program per working folder. The first copy listens on a local socket
// named after the folder; a later start there finds it and asks it to bring its window to
// the front, so the operator lands where the program already runs. The database's
// exclusive lock stays what keeps a second copy off the data; this only shows the way.
class CJedinaKopie : public QObject {
    Q_OBJECT
public:
    explicit CJedinaKopie(const QString& strSlozka, QObject* pRodic = nullptr);
    ~CJedinaKopie() override;

    // True when a copy already runs in the folder; it stays connected until ProbudBeziciKopii.
    bool NajdiBeziciKopii();
    // The copy found brings its window to the front.
    void ProbudBeziciKopii();
    // Listens for later starts. False when the name cannot be taken: the program then runs
    // without, and a later start ends with the database's message alone.
    bool Naslouchej();

    // The socket's name: the user and the folder, which may be long or hold any letters,
    // through a hash.
    static QString JmenoServeru(const QString& strSlozka);

Q_SIGNALS:
    // A later start asked for the window.
    void Probuzeni();

private:
    void PriSpojeni();

    QString m_strJmeno;
    QLocalServer* m_pServer = nullptr;
    QLocalSocket* m_pBezici = nullptr;
};
