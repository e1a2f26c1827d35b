#pragma once

#include <QWidget>

enum class ENavigace { Predchozi, Dalsi, Prvni, Posledni, StrankaZpet, StrankaVpred };

// A page of the desk sheet.
class CPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // The tab caption.
    virtual QString Titulek() const = 0;
    // False keeps the sheet on the page it was on.
    virtual bool priAktivaci() { return true; }
    virtual bool priDeaktivaci() { return true; }

    virtual void Navigace(ENavigace) {}
    virtual bool NavigacePovolena(ENavigace) const { return false; }
    virtual void KategorieZmeneny() {}
    virtual void NastaveniZmeneno() {}
    virtual int KontextNapovedy() const { return 3; }

    // The field history number (CHistoriePoli) of one of the page's fields; 0 for a widget
    // without history.
    virtual int CisloHistorie(const QWidget* /*pPole*/) const { return 0; }
    // Puts a stored history value into a field that has a history number, replacing what it
    // held (the keyword field puts it into the page's keyword list instead).
    virtual void VlozHistorii(QWidget* /*pPole*/, const QString& /*strHodnota*/) {}
};
