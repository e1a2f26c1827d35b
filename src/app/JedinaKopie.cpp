#include "app/JedinaKopie.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace {

constexpr int nCekaniMs = 1000;
// What a later start sends; anything else (a start that ended in the meantime) is no request.
constexpr char szPozadavek[] = "tesmar: do popredi\n";

} // namespace

CJedinaKopie::CJedinaKopie(const QString& strSlozka, QObject* pRodic)
    : QObject(pRodic)
    , m_strJmeno(JmenoServeru(strSlozka)) {}

CJedinaKopie::~CJedinaKopie() = default;

QString CJedinaKopie::JmenoServeru(const QString& strSlozka) {
    const QString strCesta = QDir(strSlozka).canonicalPath();
    const QByteArray otisk =
        QCryptographicHash::hash((strCesta.isEmpty() ? strSlozka : strCesta).toUtf8(),
                                 QCryptographicHash::Sha1)
            .toHex();
    return QStringLiteral("tesmar-%1-%2").arg(::getuid()).arg(QString::fromLatin1(otisk));
}

bool CJedinaKopie::NajdiBeziciKopii() {
    delete m_pBezici;
    m_pBezici = new QLocalSocket(this);
    m_pBezici->connectToServer(m_strJmeno);
    if (m_pBezici->waitForConnected(nCekaniMs)) {
        return true;
    }
    delete m_pBezici;
    m_pBezici = nullptr;
    return false;
}

void CJedinaKopie::ProbudBeziciKopii() {
    if (m_pBezici == nullptr) {
        return;
    }
    m_pBezici->write(szPozadavek);
    m_pBezici->waitForBytesWritten(nCekaniMs);
    m_pBezici->disconnectFromServer();
    delete m_pBezici;
    m_pBezici = nullptr;
}

bool CJedinaKopie::Naslouchej() {
    // Listening would take the name over from a copy that still runs: Qt moves the new
    // socket into place over whatever file is there. A copy that answers keeps it.
    {
        QLocalSocket zkouska;
        zkouska.connectToServer(m_strJmeno);
        if (zkouska.waitForConnected(nCekaniMs)) {
            return false;
        }
    }
    delete m_pServer;
    m_pServer = new QLocalServer(this);
    m_pServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_pServer, &QLocalServer::newConnection, this, &CJedinaKopie::PriSpojeni);
    if (m_pServer->listen(m_strJmeno)) {
        return true;
    }
    // What a copy that ended without closing left behind.
    QLocalServer::removeServer(m_strJmeno);
    return m_pServer->listen(m_strJmeno);
}

void CJedinaKopie::PriSpojeni() {
    while (QLocalSocket* pSpojeni = m_pServer->nextPendingConnection()) {
        connect(pSpojeni, &QLocalSocket::disconnected, pSpojeni, &QObject::deleteLater);
        connect(pSpojeni, &QLocalSocket::readyRead, this, [this, pSpojeni] {
            if (pSpojeni->canReadLine()) {
                if (pSpojeni->readLine() == szPozadavek) {
                    Q_EMIT Probuzeni();
                }
                pSpojeni->disconnectFromServer();
            }
        });
    }
}
