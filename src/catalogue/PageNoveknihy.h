#pragma once

#include "desk/Page.h"

#include <memory>

namespace Ui {
class CPageNoveknihy;
}

// The new-books page of the desk sheet: one new book at a time, saved with the next book
// identifier and the accession-number maximum, the next accession number proposed.
class CPageNoveknihy : public CPage {
    Q_OBJECT
public:
    explicit CPageNoveknihy(QWidget* pParent = nullptr);
    ~CPageNoveknihy() override;

    static QString TitulekStranky() { return QStringLiteral("Nové knihy"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    bool KategoriePridana(int nIdKategorie, const QString& strNazev) override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    bool KategorieOdebrana(int nIdKategorie, const QString& strNazev) override;
    int CisloHistorie(const QWidget* pPole) const override;
    void VlozHistorii(QWidget* pPole, const QString& strHodnota) override;

private:
    // The form cleared, the categories read again and the number proposed from IDS.
    void Zacni();
    void NavrhniPrirustek();
    void Uloz();

    std::unique_ptr<Ui::CPageNoveknihy> m_pUi;
};
