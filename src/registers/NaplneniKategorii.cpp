#include "registers/NaplneniKategorii.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "data/DatabazovaChyba.h"
#include "data/SetKategorie.h"

#include <QCollator>
#include <QComboBox>
#include <QDialog>
#include <QLocale>
#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

constexpr int nChybaKategorii = 4;
constexpr int nChybaPameti = 49;

} // namespace

int NaplnKategorie(CDatabaze& db, QComboBox* pSeznam) {
    pSeznam->clear();
    try {
        std::vector<std::pair<QString, qint32>> polozky;
        CSetKategorie kategorie(&db);
        kategorie.Open(QStringLiteral("SELECT * FROM KATEGORIE WHERE KATEGORIE.UKAZOVAT"));
        for (; !kategorie.IsEOF(); kategorie.MoveNext()) {
            polozky.emplace_back(kategorie.m_NAZEV, kategorie.m_ID_KATEGORIE_KATEGORIE);
        }
        const QCollator razeni{QLocale(QLocale::Czech)};
        std::stable_sort(polozky.begin(), polozky.end(), [&razeni](const auto& a, const auto& b) {
            return razeni.compare(a.first, b.first) < 0;
        });
        for (const auto& [strNazev, nId] : polozky) {
            pSeznam->addItem(strNazev, nId);
        }
        pSeznam->setCurrentIndex(-1);
        return 0;
    } catch (const CDatabazovaChyba&) {
        pSeznam->clear();
        return nChybaKategorii;
    } catch (const std::bad_alloc&) {
        pSeznam->clear();
        return nChybaPameti;
    }
}

int OtevriSKategoriemi(QDialog& dialog, QComboBox* pSeznam) {
    if (const int nZprava = NaplnKategorie(*Aplikace()->m_pDB, pSeznam)) {
        CZprava(nZprava).Zobraz();
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    pSeznam->setFocus();
    return dialog.QDialog::exec();
}
