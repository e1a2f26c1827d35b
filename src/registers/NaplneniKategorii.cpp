/*
 * Loads the categories into a drop-down list and starts a dialog's event loop only once that load
 * has succeeded.
 */
#include "registers/NaplneniKategorii.h"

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

int OtevriSKategoriemi(CDatabaze& db, QDialog& dialog, QComboBox* pSeznam) {
    if (const int nZprava = NaplnKategorie(db, pSeznam)) {
        CZprava(nZprava).Zobraz();
        dialog.setResult(QDialog::Rejected);
        return QDialog::Rejected;
    }
    pSeznam->setFocus();
    // The qualified call bypasses virtual dispatch, so a dialog whose own exec() override calls
    // this function does not recurse.
    return dialog.QDialog::exec();
}
