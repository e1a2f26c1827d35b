#pragma once

#include "PracovniDatabaze.h"
#include "app/MainFrame.h"
#include "reports/SestavaView.h"

#include <QDir>
#include <memory>

// The work database and the main frame the report tests drive through its commands.
class CRamSestavy {
protected:
    std::unique_ptr<CPracovniDatabaze> m_pDatabaze;
    std::unique_ptr<CMainFrame> m_pRam;

    CSestavaView* Sestava() const {
        return dynamic_cast<CSestavaView*>(m_pRam->Pohled(PozadavekPohledu::SESTAVA));
    }
    // A file beside the work database.
    QString Cesta(const QString& strJmeno) const {
        return QDir(m_pDatabaze->Cesta()).filePath(strJmeno);
    }
};
