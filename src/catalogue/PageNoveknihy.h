#pragma once

#include "catalogue/PageFormulareKnihy.h"

#include <memory>

namespace Ui {
class CPageNoveknihy;
}

// The new-books page of the desk sheet: one new book at a time, saved with the next book
// identifier and the accession-number maximum, the next accession number proposed.
class CPageNoveknihy : public CPageFormulareKnihy {
    Q_OBJECT
public:
    explicit CPageNoveknihy(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageNoveknihy() override;

    static QString TitulekStranky() { return QStringLiteral("Nové knihy"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;

private:
    // The form cleared, the categories read again and the number proposed from IDS.
    void Zacni();
    void NavrhniPrirustek();
    void Uloz();

    std::unique_ptr<Ui::CPageNoveknihy> m_pUi;
};
