#include "registers/PrikazyRegistru.h"

#include "app/Tesmar2App.h"
#include "common/Datum.h"
#include "common/Zpravy.h"
#include "controls/CekaciKurzor.h"
#include "desk/PageVypujcky.h"
#include "desk/Sheet.h"
#include "desk/ViewZadavani.h"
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
#include "sluzby/Prikazy.h"

#include <QApplication>
#include <QPointer>
#include <functional>

namespace {

constexpr int nChybaObnovyPridani = 7;
constexpr int nChybaObnovyOdebrani = 4;
constexpr int nHistorieKategorie = 8;

CDatabaze& Databaze() {
    return *Aplikace()->m_pDB;
}

// The change after a dialog: 0, or the message to show; the wait cursor while it runs.
int Proved(const std::function<int()>& fnZmena) {
    CCekaciKurzor kurzor;
    return fnZmena();
}

// The stored values come back in the new-client dialog's fields.
void UlozHistoriiKlienta(const SUdajeKlienta& udaje) {
    CHistoriePoli& historie = Aplikace()->m_HistoriePoli;
    historie.Uloz(udaje.strKod, 1);
    historie.Uloz(udaje.strJmeno, 2);
    historie.Uloz(udaje.strPrijmeni, 3);
    historie.Uloz(udaje.strDoklad, 4);
    historie.Uloz(udaje.strAdresa, 5);
    historie.Uloz(udaje.strFunkce, 6);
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
    QPointer<QWidget> m_pPole;
};

// Runs the dialog and, once it is confirmed, its change; true when the change was stored,
// false after a cancel or a refused or failed change (its message shown). The focus is back
// where it was either way.
template <class Dialog>
bool Potvrzeno(Dialog& dialog, const std::function<int(Dialog&)>& fnZmena) {
    const CFokusPrikazu fokus;
    int nZprava = -1;
    if (dialog.exec() == QDialog::Accepted) {
        nZprava = Proved([&] { return fnZmena(dialog); });
        if (nZprava != 0) {
            CZprava(nZprava).Zobraz();
        }
    }
    fokus.Vrat();
    return nZprava == 0;
}

// A dialog that changes nothing the pages show.
template <class Dialog>
void Zobraz(CViewZadavani& view) {
    const CFokusPrikazu fokus;
    Dialog dialog(&view);
    dialog.exec();
    fokus.Vrat();
}

void NovyKlient(CViewZadavani& view) {
    CDlgNovyKlient dialog(&view);
    qint32 nId = -1;
    if (!Potvrzeno<CDlgNovyKlient>(dialog, [&nId](CDlgNovyKlient& d) {
            return VlozKlienta(Databaze(), d.m_udaje, nId);
        })) {
        return;
    }
    const SUdajeKlienta& udaje = dialog.m_udaje;
    if (view.Sheet()->AktivniIndex() == CViewZadavani::STRANKA_VYPUJCKY) {
        if (auto* pVypujcky = dynamic_cast<CPageVypujcky*>(view.Sheet()->AktivniStranka())) {
            pVypujcky->NastavKlienta(nId, udaje.strKod, udaje.strPrijmeni, udaje.strJmeno);
        }
    }
    UlozHistoriiKlienta(udaje);
}

void OpravaKlienta(CViewZadavani& view) {
    CDlgOpravaKlienta dialog(&view);
    qint32 nId = -1;
    if (Potvrzeno<CDlgOpravaKlienta>(dialog, [&nId](CDlgOpravaKlienta& d) {
            return OpravKlienta(Databaze(), d.m_puvodni.strKod, d.m_udaje, nId);
        })) {
        view.KlientOpraven(nId);
    }
}

void OdstraneniKlienta(CViewZadavani& view) {
    CDlgOdstraneniKlienta dialog(&view);
    if (Potvrzeno<CDlgOdstraneniKlienta>(dialog, [](CDlgOdstraneniKlienta& d) {
            return OdstranKlienta(Databaze(), d.m_nIdKlienta);
        })) {
        view.KlientOdstranen(dialog.m_nIdKlienta);
    }
}

void NovaKategorie(CViewZadavani& view) {
    CDlgNovaKategorie dialog(&view);
    qint32 nId = -1;
    if (!Potvrzeno<CDlgNovaKategorie>(dialog, [&nId](CDlgNovaKategorie& d) {
            return VlozKategorii(Databaze(), d.m_strNazev, nId);
        })) {
        return;
    }
    Aplikace()->m_HistoriePoli.Uloz(dialog.m_strNazev, nHistorieKategorie);
    if (!view.KategoriePridana(nId, dialog.m_strNazev)) {
        CZprava(nChybaObnovyPridani).Zobraz();
    }
}

void PrejmenovaniKategorie(CViewZadavani& view) {
    CDlgOpravaKategorie dialog(&view);
    qint32 nId = -1;
    if (Potvrzeno<CDlgOpravaKategorie>(dialog,
                                       [&nId](CDlgOpravaKategorie& d) {
                                           return PrejmenujKategorii(Databaze(), d.m_strNazev,
                                                                     d.m_strNovyNazev, nId);
                                       }) &&
        !view.KategoriePrejmenovana(nId, dialog.m_strNazev, dialog.m_strNovyNazev)) {
        CZprava(nChybaObnovyPridani).Zobraz();
    }
}

void OdstraneniKategorie(CViewZadavani& view) {
    CDlgOdstraneniKategorie dialog(&view);
    if (Potvrzeno<CDlgOdstraneniKategorie>(dialog,
                                           [](CDlgOdstraneniKategorie& d) {
                                               return OdstranKategorii(Databaze(),
                                                                       d.m_nIdKategorie);
                                           }) &&
        !view.KategorieOdebrana(dialog.m_nIdKategorie, dialog.m_strNazev)) {
        CZprava(nChybaObnovyOdebrani).Zobraz();
    }
}

void PresunKategorie(CViewZadavani& view) {
    const CFokusPrikazu fokus;
    CDlgPresunKategorie dialog(&view);
    dialog.m_fnKategorieZmeneny = [&view] { view.KategorieZmeneny(); };
    dialog.exec();
    fokus.Vrat();
}

} // namespace

bool JePrikazRegistru(int nId) {
    switch (nId) {
    case ID_NOVY_KLIENT:
    case ID_OPRAVA_KLIENTA:
    case ID_ODSTRANENI_KLIENTA:
    case ID_SEZNAM_KLIENTU:
    case ID_NOVA_KATEGORIE:
    case ID_PREJMENOVANI_KATEGORIE:
    case ID_ODSTRANENI_KATEGORIE:
    case ID_SEZNAM_KATEGORII:
    case ID_PRESUN_KATEGORIE:
        return true;
    default:
        return false;
    }
}

void ProvedPrikazRegistru(int nId, CViewZadavani& view) {
    switch (nId) {
    case ID_NOVY_KLIENT:
        NovyKlient(view);
        break;
    case ID_OPRAVA_KLIENTA:
        OpravaKlienta(view);
        break;
    case ID_ODSTRANENI_KLIENTA:
        OdstraneniKlienta(view);
        break;
    case ID_SEZNAM_KLIENTU:
        Zobraz<CDlgSeznamKlientu>(view);
        break;
    case ID_NOVA_KATEGORIE:
        NovaKategorie(view);
        break;
    case ID_PREJMENOVANI_KATEGORIE:
        PrejmenovaniKategorie(view);
        break;
    case ID_ODSTRANENI_KATEGORIE:
        OdstraneniKategorie(view);
        break;
    case ID_SEZNAM_KATEGORII:
        Zobraz<CDlgSeznamKategorii>(view);
        break;
    case ID_PRESUN_KATEGORIE:
        PresunKategorie(view);
        break;
    default:
        break;
    }
}
