#include "app/Tesmar2Doc.h"

#include "app/Tesmar2App.h"
#include "backup/CestyZalohy.h"
#include "common/Zpravy.h"
#include "data/Databaze.h"
#include "data/DatabazovaChyba.h"
#include "data/Schema.h"

#include <QDir>
#include <new>

CTesmar2Doc::CTesmar2Doc(QObject* pParent)
    : QObject(pParent) {}

CTesmar2Doc::~CTesmar2Doc() {
    OnCloseDocument();
}

bool CTesmar2Doc::OnNewDocument() {
    OnCloseDocument();
    try {
        auto pDatabaze = std::make_unique<CDatabaze>();
        pDatabaze->Open(QDir::current().absoluteFilePath(QString::fromLatin1(strSouborDatabaze)));
        m_pDatabaze = std::move(pDatabaze);
    } catch (const CDatabazovaChyba&) {
        QApplication::beep();
        CZprava(2).Zobraz();
        return false;
    } catch (const std::bad_alloc&) {
        QApplication::beep();
        CZprava(2).Zobraz();
        return false;
    }
    if (CTesmar2App* pAplikace = Aplikace()) {
        pAplikace->m_pDB = m_pDatabaze.get();
    }
    // The working folder is in use from here on: the folders its dialogs propose files in
    // are there before any dialog asks.
    PripravSlozkyPracovni();
    return true;
}

void CTesmar2Doc::OnCloseDocument() {
    if (!m_pDatabaze) {
        return;
    }
    CTesmar2App* pAplikace = Aplikace();
    if (pAplikace && pAplikace->m_pDB == m_pDatabaze.get()) {
        pAplikace->m_pDB = nullptr;
    }
    m_pDatabaze->Close();
    m_pDatabaze.reset();
}
