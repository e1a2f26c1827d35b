#include "registers/NaplneniKategorii.h"

#include "app/Tesmar2App.h"
#include "common/Zpravy.h"
#include "operace/CteniKategorii.h"

#include <QComboBox>
#include <QDialog>
#include <utility>

int NaplnKategorie(CDatabaze& db, QComboBox* pSeznam) {
    pSeznam->clear();
    QList<SKategorie> kategorie;
    if (const int nZprava = NactiKategorie(db, kategorie)) {
        return nZprava;
    }
    for (const SKategorie& polozka : std::as_const(kategorie)) {
        pSeznam->addItem(polozka.strNazev, polozka.nId);
    }
    pSeznam->setCurrentIndex(-1);
    return 0;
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
