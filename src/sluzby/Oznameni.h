#pragma once

#include <QObject>
#include <QString>

// The change notices of the run. They are synchronous, as the calls they stand for were:
// whoever made the change emits, and the entry view has passed it on to its active page before
// the emit returns. The category notices carry the page's answer: false when its category list
// could not take the change (whoever made the change shows the message).
class COznameni : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Emit the category notices and give what the pages answered.
    bool OznamPridaniKategorie(int nIdKategorie, const QString& strNazev);
    bool OznamPrejmenovaniKategorie(int nIdKategorie, const QString& strStary,
                                    const QString& strNovy);
    bool OznamOdebraniKategorie(int nIdKategorie, const QString& strNazev);

Q_SIGNALS:
    // The settings dialog saved new settings.
    void NastaveniZmeneno();
    // A backup has replaced the database: what the screens hold names rows that are gone.
    void DataObnovena();
    // The client registers stored a new client, corrected one or removed one.
    void KlientPridan(int nIdKlienta, const QString& strKod, const QString& strPrijmeni,
                      const QString& strJmeno);
    void KlientOpraven(int nIdKlienta);
    void KlientOdstranen(int nIdKlienta);
    // Books moved from one category to another.
    void KategorieZmeneny();
    // A receiver that cannot take the change sets bPrijato to false.
    void KategoriePridana(int nIdKategorie, const QString& strNazev, bool& bPrijato);
    void KategoriePrejmenovana(int nIdKategorie, const QString& strStary, const QString& strNovy,
                               bool& bPrijato);
    void KategorieOdebrana(int nIdKategorie, const QString& strNazev, bool& bPrijato);
};
