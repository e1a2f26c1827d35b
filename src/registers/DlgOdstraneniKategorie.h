#pragma once

#include <QDialog>
#include <QString>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgOdstraneniKategorie;
}

// "Zadejte kategorii knih k odstranění z databáze": an active category without books in
// stock, confirmed; the removal runs after the dialog.
class CDlgOdstraneniKategorie : public QDialog {
    Q_OBJECT
public:
    explicit CDlgOdstraneniKategorie(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgOdstraneniKategorie() override;

    // Fills the list first; ends with Rejected at once, without showing the dialog, when it
    // cannot be filled (message 4 or 49 shown).
    int exec() override;

    // After OK: the chosen category.
    qint32 m_nIdKategorie = -1;
    QString m_strNazev;

private:
    void Odstran();

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgOdstraneniKategorie> m_pUi;
};
