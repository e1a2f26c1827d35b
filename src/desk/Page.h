#pragma once

#include <QWidget>

class CSluzby;

enum class ENavigace { Predchozi, Dalsi, Prvni, Posledni, StrankaZpet, StrankaVpred };

// A page of the desk sheet, with the services of its view.
class CPage : public QWidget {
    Q_OBJECT
public:
    explicit CPage(CSluzby& sluzby, QWidget* pParent = nullptr)
        : QWidget(pParent)
        , m_sluzby(sluzby) {}

    // The tab caption.
    virtual QString Titulek() const = 0;
    // False keeps the sheet on the page it was on.
    virtual bool priAktivaci() { return true; }
    virtual bool priDeaktivaci() { return true; }

    virtual void Navigace(ENavigace) {}
    virtual bool NavigacePovolena(ENavigace) const { return false; }
    virtual void KategorieZmeneny() {}
    // The registers tell the active page about a change they have committed; a page that
    // does not show the changed record does nothing. The category calls return false when
    // the page's category list could not take the change (the caller shows its message).
    // A category was created: the new-books and corrections pages add it to their lists.
    virtual bool KategoriePridana(int /*nIdKategorie*/, const QString& /*strNazev*/) {
        return true;
    }
    // A category was renamed: the lists replace the entry, the pages that show a book of
    // that category show the new name.
    virtual bool KategoriePrejmenovana(int /*nIdKategorie*/, const QString& /*strStary*/,
                                       const QString& /*strNovy*/) {
        return true;
    }
    // A category was removed: the lists drop the entry.
    virtual bool KategorieOdebrana(int /*nIdKategorie*/, const QString& /*strNazev*/) {
        return true;
    }
    // A new client was stored: the loans page takes them as its client.
    virtual void KlientPridan(int /*nIdKlienta*/, const QString& /*strKod*/,
                              const QString& /*strPrijmeni*/, const QString& /*strJmeno*/) {}
    // A client's data were corrected: the pages that show that client show the new data.
    virtual void KlientOpraven(int /*nIdKlienta*/) {}
    // A client was removed: the loans page forgets them when they are its client.
    virtual void KlientOdstranen(int /*nIdKlienta*/) {}
    virtual void NastaveniZmeneno() {}
    // A backup has replaced the database: the page forgets everything it holds, as its
    // fullest clear does, since its identifiers now name rows of another database.
    virtual void DataNahrazeny() {}
    virtual int KontextNapovedy() const { return 3; }

    // The field history number (CHistoriePoli) of one of the page's fields; 0 for a widget
    // without history.
    virtual int CisloHistorie(const QWidget* /*pPole*/) const { return 0; }
    // Puts a stored history value into a field that has a history number, replacing what it
    // held (the keyword field puts it into the page's keyword list instead).
    virtual void VlozHistorii(QWidget* /*pPole*/, const QString& /*strHodnota*/) {}

Q_SIGNALS:
    // What NavigacePovolena answers may have changed without a command of the frame (the page
    // was entered or left, or it shows another record).
    void NavigaceZmenena();

protected:
    CSluzby& m_sluzby;
};
