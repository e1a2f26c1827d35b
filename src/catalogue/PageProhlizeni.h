#pragma once

#include "desk/Page.h"

#include <memory>

namespace Ui {
class CPageProhlizeni;
}
class CProhlizeniKnih;

// The browsing page of the desk sheet: the books in stock one at a time, by accession
// number, read-only. While the page is active it holds one open record set, whose current
// row is the book shown; the entry view's navigation commands move it.
class CPageProhlizeni : public CPage {
    Q_OBJECT
public:
    explicit CPageProhlizeni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageProhlizeni() override;

    static QString TitulekStranky() { return QStringLiteral("Prohlížení"); }
    QString Titulek() const override { return TitulekStranky(); }
    bool priAktivaci() override;
    bool priDeaktivaci() override;
    void Navigace(ENavigace eNavigace) override;
    bool NavigacePovolena(ENavigace eNavigace) const override;
    void KategorieZmeneny() override;
    bool KategoriePrejmenovana(int nIdKategorie, const QString& strStary,
                               const QString& strNovy) override;
    void KlientOpraven(int nIdKlienta) override;

private:
    void VymazPole();
    // Shows the set's current row; false after message 79 or 80, with the fields cleared.
    bool ZobrazRadek();
    void JdiNa();
    bool JeOtevren() const;

    std::unique_ptr<Ui::CPageProhlizeni> m_pUi;
    std::unique_ptr<CProhlizeniKnih> m_pProhlizeni;
    // The book shown; -1 when none.
    qint32 m_nIdKnihy = -1;
    qint32 m_nIdKategorie = -1;
    qint32 m_nIdKlienta = -1;
};
