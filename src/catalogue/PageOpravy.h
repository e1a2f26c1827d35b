#pragma once

#include "catalogue/PageFormulareKnihy.h"
#include "operace/HodnotyKnihy.h"

#include <memory>

namespace Ui {
class CPageOpravy;
}

// The corrections page of the desk sheet: one book of the catalogue loaded by its code,
// corrected, put back as loaded, or deleted with its whole loan history.
class CPageOpravy : public CPageFormulareKnihy {
    Q_OBJECT
public:
    explicit CPageOpravy(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageOpravy() override;

    static QString TitulekStranky() { return QStringLiteral("Opravy"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    void KategorieZmeneny() override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;

private:
    // The locked state: no book, only the code and its buttons and "  Storno" work.
    void Zamkni();
    void Nacti();
    void Nalistuj();
    void Oprav();
    void Puvodni();
    void Vymaz();
    void Storno();

    std::unique_ptr<Ui::CPageOpravy> m_pUi;
    // The loaded book: -1 when none.
    qint32 m_nIdKnihy = -1;
    qint32 m_nIdVypujcky = -1;
    SHodnotyKnihy m_nacteno;
    QString m_strKategorie;
};
