#pragma once

#include "controls/RodicPole.h"
#include "operace/UdajeKlienta.h"

#include <QWidget>
#include <memory>

class CHistoriePoli;

namespace Ui {
class CPoleKlienta;
}

// The data fields that the new-client and the edit-client dialogs share: code, names, the
// extended-data switch and the four optional values it enables.
class CPoleKlienta : public QWidget, public CRodicPole {
    Q_OBJECT
public:
    explicit CPoleKlienta(QWidget* pParent = nullptr);
    ~CPoleKlienta() override;

    // The fields answer the history key from the field history (the new-client dialog).
    void NastavHistorii(const CHistoriePoli* pHistorie) { m_pHistorie = pHistorie; }
    // The birth date field takes at most this many characters (0: no limit).
    void NastavDelkuNarozeni(int nDelka);

    // The texts trimmed and the switch; the presence flags are not computed yet.
    SUdajeKlienta Vezmi() const;
    // Shows the texts and the switch; the optional fields are enabled by the switch when the
    // fields are enabled at all.
    void Zobraz(const SUdajeKlienta& udaje);
    // The checks of OK before the code status: messages 9, 10 and 119 with the focus on the
    // field concerned. On success the birth date is parsed into udaje.
    bool Zkontroluj(SUdajeKlienta& udaje);
    // Code, names and the switch usable or not; the optional fields follow the switch.
    void Povol(bool bPovolit);
    void ZamerKod();

    bool PoleEnter(CZREdit* pPole) override;
    bool PoleHistorie(CZREdit* pPole, QString& strText) override;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private:
    void PrepniRozsirene(bool bZapnuto);
    void PovolRozsirene(bool bPovolit);
    int CisloHistorie(const QObject* pPole) const;

    std::unique_ptr<Ui::CPoleKlienta> m_pUi;
    const CHistoriePoli* m_pHistorie = nullptr;
};
