#pragma once

#include "desk/StrankaPripravenychKnih.h"

#include <memory>

namespace Ui {
class CPageVyrazeni;
}

// The discarding page of the desk sheet: the books collected in the list are discarded on
// one date, each in a transaction of its own.
class CPageVyrazeni : public CStrankaPripravenychKnih {
    Q_OBJECT
public:
    explicit CPageVyrazeni(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CPageVyrazeni() override;

    static QString TitulekStranky() { return QStringLiteral("Vyřazení"); }
    QString Titulek() const override { return TitulekStranky(); }

private:
    void ZapomenKnihu();
    // Partial: the looked-up book. Full: also the list and the date.
    void Vymaz(bool bUplne) override;
    void HledejKnihu() override;
    void Pridej() override;
    // "Vyřadit".
    void Proved() override;

    std::unique_ptr<Ui::CPageVyrazeni> m_pUi;
    // The looked-up book beside what the base keeps of it; -1 when none.
    qint32 m_nDatumPorizeni = -1;
    QString m_strKod;
};
