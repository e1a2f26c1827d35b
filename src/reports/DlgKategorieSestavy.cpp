#include "reports/DlgKategorieSestavy.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "controls/Ikony.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"
#include "ui_DlgKategorieSestavy.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <new>
#include <utility>

CDlgKategorieSestavy::CDlgKategorieSestavy(QWidget* pRodic)
    : CDlgParametruSestavy(pRodic)
    , m_pUi(std::make_unique<Ui::CDlgKategorieSestavy>()) {
    m_pUi->setupUi(this);
    Pripoj(m_pUi->m_pOk, m_pUi->m_pStorno, nullptr, {{m_pUi->m_pObrazek, IKONA_KATEGORIE}});
}

CDlgKategorieSestavy::~CDlgKategorieSestavy() = default;

int CDlgKategorieSestavy::exec() {
    if (const int nZprava = Napln(); nZprava != 0) {
        CZprava(nZprava).Zobraz();
        return Rejected;
    }
    return CDlgParametruSestavy::exec();
}

int CDlgKategorieSestavy::Napln() {
    m_nIdKategorie = -1;
    m_strNazev.clear();
    const CCekaciKurzor kurzor;
    try {
        QList<std::pair<QString, qint32>> kategorie;
        CSetKategorie set(Aplikace()->m_pDB);
        set.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT"));
        for (; !set.IsEOF(); set.MoveNext()) {
            kategorie.append({set.m_NAZEV, set.m_ID_KATEGORIE_KATEGORIE});
        }
        set.Close();
        const QCollator kolator{QLocale(QLocale::Czech, QLocale::CzechRepublic)};
        std::stable_sort(kategorie.begin(), kategorie.end(), [&](const auto& a, const auto& b) {
            return kolator.compare(a.first, b.first) < 0;
        });
        for (const auto& [strNazev, nId] : std::as_const(kategorie)) {
            m_pUi->m_pKategorie->addItem(strNazev, nId);
        }
        m_pUi->m_pKategorie->setCurrentIndex(-1);
    } catch (const CDatabazovaChyba&) {
        return 4;
    } catch (const std::bad_alloc&) {
        return 49;
    }
    return 0;
}

void CDlgKategorieSestavy::Potvrd() {
    const int nIndex = m_pUi->m_pKategorie->currentIndex();
    if (nIndex < 0) {
        CZprava(8).Zobraz();
        m_pUi->m_pKategorie->setFocus();
        return;
    }
    m_strNazev = m_pUi->m_pKategorie->itemText(nIndex);
    m_nIdKategorie = m_pUi->m_pKategorie->itemData(nIndex).toInt();
    accept();
}
