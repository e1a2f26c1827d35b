/*
 * Registers the commands of the menu "Číselníky" and runs the dialog behind each of them. A
 * command that changes one record hands its dialog and a change function to Potvrzeno() and gives
 * notice through Oznameni() only after that function has returned 0. The order is therefore
 * dialog, database change, focus put back, notice. New identifiers leave the change functions
 * through a captured reference and go into the notice. The list dialogs run through Zobraz(),
 * which has no change step, while PresunKategorie() gives its dialog a callback for the notice.
 */
#include "registers/PrikazyRegistru.h"

#include "common/Datum.h"
#include "common/HistoriePoli.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "operace/ZmenyKategorii.h"
#include "operace/ZmenyKlientu.h"
#include "registers/DlgNovaKategorie.h"
#include "registers/DlgNovyKlient.h"
#include "registers/DlgOdstraneniKategorie.h"
#include "registers/DlgOdstraneniKlienta.h"
#include "registers/DlgOpravaKategorie.h"
#include "registers/DlgOpravaKlienta.h"
#include "registers/DlgPresunKategorie.h"
#include "registers/DlgSeznamKategorii.h"
#include "registers/DlgSeznamKlientu.h"
#include "sluzby/Oznameni.h"
#include "sluzby/Prikazy.h"
#include "sluzby/Sluzby.h"
#include "sluzby/TabulkaPrikazu.h"

#include <QApplication>
#include <QPointer>
#include <functional>
#include <utility>

namespace {

// These two messages concern the notice to the pages, not the database: when they appear, the
// change itself is already stored and stays stored.
constexpr int nChybaObnovyPridani = 7;
constexpr int nChybaObnovyOdebrani = 4;
// The client fields occupy the history numbers 1 to 7, so the category name has 8 to itself.
constexpr int nHistorieKategorie = 8;

// The change after a dialog: 0, or the message to show; the wait cursor while it runs.
int Proved(const std::function<int()>& fnZmena) {
    // The cursor object lives only for this call, so it is gone before Potvrzeno() shows a failure
    // message.
    CCekaciKurzor kurzor;
    return fnZmena();
}

// The stored values come back in the new-client dialog's fields.
void UlozHistoriiKlienta(CHistoriePoli& historie, const SUdajeKlienta& udaje) {
    // The numbers must match EHistorie in PoleKlienta.cpp, where the fields look their texts up
    // again.
    historie.Uloz(udaje.strKod, 1);
    historie.Uloz(udaje.strJmeno, 2);
    historie.Uloz(udaje.strPrijmeni, 3);
    historie.Uloz(udaje.strDoklad, 4);
    historie.Uloz(udaje.strAdresa, 5);
    historie.Uloz(udaje.strFunkce, 6);
    // The date is written from the parsed value, not from what was typed; without a birth date an
    // empty text goes under number 7.
    historie.Uloz(udaje.bIsNarozeni ? DatumNaText(udaje.narozeni) : QString(), 7);
}

// The window that had the focus before the command gets it back once the dialog and its
// change are over, before the page hears of the change: only the page's refresh may move it.
class CFokusPrikazu {
public:
    CFokusPrikazu()
        : m_pPole(QApplication::focusWidget()) {}
    void Vrat() const {
        if (m_pPole) {
            m_pPole->setFocus(Qt::OtherFocusReason);
        }
    }

private:
    // A QPointer turns null when its widget is deleted, so Vrat() does nothing if the focused
    // window disappeared while the dialog ran, or if no widget had the focus at all.
    QPointer<QWidget> m_pPole;
};

// Runs the dialog and, once it is confirmed, its change; true when the change was stored,
// false after a cancel or a refused or failed change (its message shown). The focus is back
// where it was either way.
template <class Dialog>
bool Potvrzeno(Dialog& dialog, const std::function<int(Dialog&)>& fnZmena) {
    const CFokusPrikazu fokus;
    // The start value -1 stands for a dialog that was not accepted: it is not 0, so the function
    // returns false, and no message is shown because that test sits inside the accepted branch.
    int nZprava = -1;
    if (dialog.exec() == QDialog::Accepted) {
        nZprava = Proved([&] { return fnZmena(dialog); });
        if (nZprava != 0) {
            CZprava(nZprava).Zobraz();
        }
    }
    // Reached after a cancel, a failure and a success alike, and before the caller sends its
    // notice, so a page that moves the focus in response has the last word.
    fokus.Vrat();
    return nZprava == 0;
}

// A dialog that changes nothing the pages show.
template <class Dialog>
void Zobraz(CSluzby& sluzby, QWidget* pPohled) {
    const CFokusPrikazu fokus;
    Dialog dialog(sluzby, pPohled);
    dialog.exec();
    fokus.Vrat();
}

void NovyKlient(CSluzby& sluzby, QWidget* pPohled) {
    CDlgNovyKlient dialog(sluzby, pPohled);
    qint32 nId = -1;
    // The template argument is spelled out because a lambda does not let the compiler deduce
    // Dialog through std::function. The identifier is captured by reference, as the notice below
    // needs the value that VlozKlienta() puts there.
    if (!Potvrzeno<CDlgNovyKlient>(dialog, [&sluzby, &nId](CDlgNovyKlient& d) {
            return VlozKlienta(sluzby.Databaze(), d.m_udaje, nId);
        })) {
        return;
    }
    const SUdajeKlienta& udaje = dialog.m_udaje;
    Q_EMIT sluzby.Oznameni().KlientPridan(nId, udaje.strKod, udaje.strPrijmeni, udaje.strJmeno);
    UlozHistoriiKlienta(sluzby.HistoriePoli(), udaje);
}

void OpravaKlienta(CSluzby& sluzby, QWidget* pPohled) {
    CDlgOpravaKlienta dialog(sluzby, pPohled);
    qint32 nId = -1;
    if (Potvrzeno<CDlgOpravaKlienta>(dialog, [&sluzby, &nId](CDlgOpravaKlienta& d) {
            return OpravKlienta(sluzby.Databaze(), d.m_puvodni.strKod, d.m_udaje, nId);
        })) {
        Q_EMIT sluzby.Oznameni().KlientOpraven(nId);
    }
}

void OdstraneniKlienta(CSluzby& sluzby, QWidget* pPohled) {
    CDlgOdstraneniKlienta dialog(sluzby, pPohled);
    if (Potvrzeno<CDlgOdstraneniKlienta>(dialog, [&sluzby](CDlgOdstraneniKlienta& d) {
            return OdstranKlienta(sluzby.Databaze(), d.m_nIdKlienta);
        })) {
        Q_EMIT sluzby.Oznameni().KlientOdstranen(dialog.m_nIdKlienta);
    }
}

void NovaKategorie(CSluzby& sluzby, QWidget* pPohled) {
    CDlgNovaKategorie dialog(sluzby, pPohled);
    qint32 nId = -1;
    if (!Potvrzeno<CDlgNovaKategorie>(dialog, [&sluzby, &nId](CDlgNovaKategorie& d) {
            return VlozKategorii(sluzby.Databaze(), d.m_strNazev, nId);
        })) {
        return;
    }
    // The name enters the history before the pages are told, so it is kept even if the notice
    // fails and message 7 appears.
    sluzby.HistoriePoli().Uloz(dialog.m_strNazev, nHistorieKategorie);
    if (!sluzby.Oznameni().OznamPridaniKategorie(nId, dialog.m_strNazev)) {
        CZprava(nChybaObnovyPridani).Zobraz();
    }
}

void PrejmenovaniKategorie(CSluzby& sluzby, QWidget* pPohled) {
    CDlgOpravaKategorie dialog(sluzby, pPohled);
    qint32 nId = -1;
    // The short circuit matters: the notice on the right of && is sent only when the renaming was
    // stored. The message therefore means a stored change whose notice returned false; a cancel or
    // a failed change skips both.
    if (Potvrzeno<CDlgOpravaKategorie>(
            dialog,
            [&sluzby, &nId](CDlgOpravaKategorie& d) {
                return PrejmenujKategorii(sluzby.Databaze(), d.m_strNazev, d.m_strNovyNazev, nId);
            }) &&
        !sluzby.Oznameni().OznamPrejmenovaniKategorie(nId, dialog.m_strNazev,
                                                      dialog.m_strNovyNazev)) {
        CZprava(nChybaObnovyPridani).Zobraz();
    }
}

void OdstraneniKategorie(CSluzby& sluzby, QWidget* pPohled) {
    CDlgOdstraneniKategorie dialog(sluzby, pPohled);
    // The same short circuit as in PrejmenovaniKategorie(): no removal notice goes out unless
    // OdstranKategorii() returned 0.
    if (Potvrzeno<CDlgOdstraneniKategorie>(dialog,
                                           [&sluzby](CDlgOdstraneniKategorie& d) {
                                               return OdstranKategorii(sluzby.Databaze(),
                                                                       d.m_nIdKategorie);
                                           }) &&
        !sluzby.Oznameni().OznamOdebraniKategorie(dialog.m_nIdKategorie, dialog.m_strNazev)) {
        CZprava(nChybaObnovyOdebrani).Zobraz();
    }
}

void PresunKategorie(CSluzby& sluzby, QWidget* pPohled) {
    const CFokusPrikazu fokus;
    CDlgPresunKategorie dialog(sluzby, pPohled);
    // The callback has to be set before exec(), because the dialog can use it only while it runs.
    // The result of exec() is not needed here.
    dialog.m_fnKategorieZmeneny = [&sluzby] { Q_EMIT sluzby.Oznameni().KategorieZmeneny(); };
    dialog.exec();
    fokus.Vrat();
}

using FnPrikaz = void (*)(CSluzby& sluzby, QWidget* pPohled);

// Each command of the menu "Číselníky" and what runs it.
const std::pair<int, FnPrikaz> aPrikazyRegistru[] = {
    {ID_NOVY_KLIENT, NovyKlient},
    {ID_OPRAVA_KLIENTA, OpravaKlienta},
    {ID_ODSTRANENI_KLIENTA, OdstraneniKlienta},
    {ID_SEZNAM_KLIENTU, Zobraz<CDlgSeznamKlientu>},
    {ID_NOVA_KATEGORIE, NovaKategorie},
    {ID_PREJMENOVANI_KATEGORIE, PrejmenovaniKategorie},
    {ID_ODSTRANENI_KATEGORIE, OdstraneniKategorie},
    {ID_SEZNAM_KATEGORII, Zobraz<CDlgSeznamKategorii>},
    {ID_PRESUN_KATEGORIE, PresunKategorie},
};

} // namespace

void PridejPrikazyRegistru(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled) {
    for (const auto& [nPrikaz, fnPrikaz] : aPrikazyRegistru) {
        // The stored handler keeps a reference to sluzby and the plain pointer pPohled, so both
        // must outlive the command table's use of it. The int argument is ignored, since each
        // handler already holds its own function.
        prikazy.Pridej(nPrikaz, [&sluzby, pPohled, fnPrikaz](int) { fnPrikaz(sluzby, pPohled); });
    }
}
