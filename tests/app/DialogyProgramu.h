/*
 * Builds a table that pairs the name of each dialog with a factory and a help context number.
 * Dialog<TDialog>() picks the constructor call at compile time from the arguments the class
 * accepts, while dialogs that need fields filled in beforehand have lambdas of their own in the
 * table. Building the table creates no dialog; that happens when a factory is called with a
 * parent.
 */
#pragma once

#include "app/Tesmar2App.h"
#include "backup/DlgExportDat.h"
#include "backup/DlgImportDat.h"
#include "catalogue/DlgDetailKnihy.h"
#include "catalogue/DlgJdiNaKnihu.h"
#include "catalogue/DlgZruseniVyrazeni.h"
#include "desk/DlgProdlouzeniVypujcky.h"
#include "desk/DlgVyberKlienta.h"
#include "desk/DlgVyberKnihy.h"
#include "registers/DlgDetailKlienta.h"
#include "registers/DlgNovaKategorie.h"
#include "registers/DlgNovyKlient.h"
#include "registers/DlgOdstraneniKategorie.h"
#include "registers/DlgOdstraneniKlienta.h"
#include "registers/DlgOpravaKategorie.h"
#include "registers/DlgOpravaKlienta.h"
#include "registers/DlgPresunKategorie.h"
#include "registers/DlgSeznamKategorii.h"
#include "registers/DlgSeznamKlientu.h"
#include "reports/DlgDatumProdleni.h"
#include "reports/DlgDenUpominek.h"
#include "reports/DlgKategorieSestavy.h"
#include "reports/DlgKodKlienta.h"
#include "reports/DlgProdleniKlienta.h"
#include "reports/DlgSeznamVraceni.h"
#include "reports/DlgSeznamVypujcek.h"
#include "reports/DlgVyberVraceni.h"
#include "reports/DlgVyberVypujcky.h"
#include "settings/DlgKontrolaHesla.h"
#include "settings/DlgNastaveni.h"
#include "settings/DlgOProgramu.h"
#include "settings/DlgZakladniNastaveni.h"
#include "settings/DlgZamceni.h"

#include <QDialog>
#include <QList>
#include <QMetaType>
#include <functional>
#include <memory>
#include <type_traits>

// Every dialog of the program, each with the help context its F1 opens, made as its command
// makes it; nKniha and nKlient are the rows the details dialogs show.
using FnDialog = std::function<std::unique_ptr<QDialog>(QWidget* pRodic)>;

// Makes the factory known to Qt's meta-type system, so that it can travel in a QVariant, as the
// data columns of a Qt test do. The macro has to stand outside any namespace and after the alias
// it names.
Q_DECLARE_METATYPE(FnDialog)

struct SDialogProgramu {
    // Only the pointer is kept, so the text must outlive the entry; the string literals used below
    // last for the whole run.
    const char* szJmeno;
    FnDialog fnDialog;
    int nKontext;
};

// Made as its command makes it: with the services, the settings, or only a parent.
template <class TDialog>
FnDialog Dialog() {
    // Nothing is captured: Aplikace() is asked when the factory runs, so the application object
    // must exist by then, not yet when the table is built. The caller owns the dialog through the
    // unique_ptr and should let it go before pRodic, because a Qt parent deletes the children it
    // still has.
    return [](QWidget* pRodic) -> std::unique_ptr<QDialog> {
        // The first test that holds wins, so a dialog that could be made in several ways gets the
        // services. The tests need TDialog to be a complete type, which is why the header of each
        // dialog is included above.
        if constexpr (std::is_constructible_v<TDialog, CSluzby&, QWidget*>) {
            return std::make_unique<TDialog>(*Aplikace(), pRodic);
        } else if constexpr (std::is_constructible_v<TDialog, CNastaveni&, COznameni&, QWidget*>) {
            return std::make_unique<TDialog>(Aplikace()->m_Nastaveni, Aplikace()->Oznameni(),
                                             pRodic);
        } else if constexpr (std::is_constructible_v<TDialog, CNastaveni&, QWidget*>) {
            return std::make_unique<TDialog>(Aplikace()->m_Nastaveni, pRodic);
        } else {
            // Whatever fits none of the tests lands here, so a dialog with some other constructor
            // stops the compilation instead of being made wrongly.
            return std::make_unique<TDialog>(pRodic);
        }
    };
}

inline QList<SDialogProgramu> DialogyProgramu(qint32 nKniha, qint32 nKlient) {
    return {
        {"DlgVyberKlienta", Dialog<CDlgVyberKlienta>(), 1},
        {"DlgVyberKnihy",
         [](QWidget* pRodic) {
             // The pointer keeps the dialog's own type until its fields are set, because QDialog
             // does not have them; only then is it turned into the base pointer that FnDialog
             // returns.
             auto pDialog = std::make_unique<CDlgVyberKnihy>(*Aplikace(), pRodic);
             pDialog->m_strVyzva = QStringLiteral("Vyberte knihu.");
             // The prompt and the query are no constructor arguments, so they are set here, before
             // the caller gets the dialog and can show it.
             pDialog->m_strSQL = QStringLiteral("SELECT * FROM KNIHY");
             return std::unique_ptr<QDialog>(std::move(pDialog));
         },
         1},
        {"DlgOProgramu", Dialog<CDlgOProgramu>(), 1},
        {"DlgJdiNaKnihu", Dialog<CDlgJdiNaKnihu>(), 3},
        {"DlgZruseniVyrazeni", Dialog<CDlgZruseniVyrazeni>(), 3},
        {"DlgNastaveni", Dialog<CDlgNastaveni>(), 4},
        {"DlgZakladniNastaveni", Dialog<CDlgZakladniNastaveni>(), 4},
        {"DlgKontrolaHesla", Dialog<CDlgKontrolaHesla>(), 4},
        {"DlgZamceni", Dialog<CDlgZamceni>(), 4},
        {"DlgDatumProdleni", Dialog<CDlgDatumProdleni>(), 5},
        {"DlgKategorieSestavy", Dialog<CDlgKategorieSestavy>(), 5},
        {"DlgKodKlienta", Dialog<CDlgKodKlienta>(), 5},
        {"DlgProdleniKlienta", Dialog<CDlgProdleniKlienta>(), 5},
        {"DlgSeznamVypujcek", Dialog<CDlgSeznamVypujcek>(), 8},
        {"DlgSeznamVraceni", Dialog<CDlgSeznamVraceni>(), 8},
        {"DlgVyberVypujcky", Dialog<CDlgVyberVypujcky>(), 8},
        {"DlgVyberVraceni", Dialog<CDlgVyberVraceni>(), 8},
        {"DlgExportDat", Dialog<CDlgExportDat>(), 9},
        {"DlgImportDat", Dialog<CDlgImportDat>(), 9},
        {"DlgDetailKnihy",
         [nKniha](QWidget* pRodic) {
             auto pDialog = std::make_unique<CDlgDetailKnihy>(*Aplikace(), pRodic);
             // The constructor ran without the book's id; it is filled in before the dialog is
             // handed over. nKniha is captured by value, so the factory stays usable after
             // DialogyProgramu has returned.
             pDialog->m_nIdKnihy = nKniha;
             return std::unique_ptr<QDialog>(std::move(pDialog));
         },
         13},
        {"DlgNovyKlient", Dialog<CDlgNovyKlient>(), 12},
        {"DlgOpravaKlienta", Dialog<CDlgOpravaKlienta>(), 12},
        {"DlgOdstraneniKlienta", Dialog<CDlgOdstraneniKlienta>(), 12},
        {"DlgSeznamKlientu", Dialog<CDlgSeznamKlientu>(), 12},
        {"DlgNovaKategorie", Dialog<CDlgNovaKategorie>(), 12},
        {"DlgOpravaKategorie", Dialog<CDlgOpravaKategorie>(), 12},
        {"DlgOdstraneniKategorie", Dialog<CDlgOdstraneniKategorie>(), 12},
        {"DlgSeznamKategorii", Dialog<CDlgSeznamKategorii>(), 12},
        {"DlgPresunKategorie", Dialog<CDlgPresunKategorie>(), 12},
        {"DlgDetailKlienta",
         [nKlient](QWidget* pRodic) {
             auto pDialog = std::make_unique<CDlgDetailKlienta>(*Aplikace(), pRodic);
             // As with the book above, the client's id is a copy held by the lambda and is set
             // between construction and handing over.
             pDialog->m_nIdKlienta = nKlient;
             return std::unique_ptr<QDialog>(std::move(pDialog));
         },
         13},
        {"DlgProdlouzeniVypujcky", Dialog<CDlgProdlouzeniVypujcky>(), 14},
        {"DlgDenUpominek", Dialog<CDlgDenUpominek>(), 15},
    };
}
