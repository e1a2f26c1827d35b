#include "support/PracovniSlozka.h"

#include "data/Schema.h"

#include <QDir>
#include <QTest>

CPracovniSlozka::CPracovniSlozka()
    : m_strPuvodni(QDir::currentPath()) {
    if (!m_adresar.isValid()) {
        qFatal("Nelze vytvořit dočasnou pracovní složku: %s", qPrintable(m_adresar.errorString()));
    }
    QDir::setCurrent(m_adresar.path());
    const QString strSoubor = m_adresar.filePath(QString::fromLatin1(strSouborDatabaze));
    VytvorPrazdnouDatabazi(strSoubor);
    m_db.Open(strSoubor);
}

CPracovniSlozka::~CPracovniSlozka() {
    m_db.Close();
    QDir::setCurrent(m_strPuvodni);
}

QString CPracovniSlozka::Cesta() const {
    return m_adresar.path();
}
