#include "app/HlaseniNaTerminal.h"
#include "app/JedinaKopie.h"
#include "app/MainFrame.h"
#include "app/Tesmar2App.h"
#include "app/Tesmar2Doc.h"
#include "common/Zpravy.h"
#include "settings/DlgKontrolaHesla.h"
#include "settings/DlgZakladniNastaveni.h"

#include <QDir>
#include <QFileInfo>

bool CTesmar2App::InitInstance() {
    const QString strSlozka = QDir::currentPath();
    auto pKopie = std::make_unique<CJedinaKopie>(strSlozka);
    // The database is that copy's: this one could not open it and would end with message 2
    // after its dialogs. It ends with the message at once, and the operator then finds the
    // running window in front.
    if (pKopie->NajdiBeziciKopii()) {
        HlasNaTerminal(QStringLiteral("program už běží v pracovní složce %1; jeho okno přejde "
                                      "do popředí.")
                           .arg(strSlozka));
        QApplication::beep();
        CZprava(2).Zobraz();
        pKopie->ProbudBeziciKopii();
        return false;
    }
    pKopie->Naslouchej();
    connect(pKopie.get(), &CJedinaKopie::Probuzeni, this, &CTesmar2App::PrivedOknoDoPopredi);

    if (!PripravNastaveni()) {
        return false;
    }

    auto pDokument = std::make_unique<CTesmar2Doc>();
    if (!pDokument->OnNewDocument()) {
        return false;
    }
    m_pDokument = std::move(pDokument);

    auto* pRamec = new CMainFrame(m_pDokument.get());
    pRamec->setAttribute(Qt::WA_DeleteOnClose);
    m_pRamec = pRamec;
    // Listening ends with the main window, as the run does.
    pKopie.release()->setParent(pRamec);
    pRamec->showNormal();
    return true;
}

bool CTesmar2App::PripravNastaveni() {
    const QString strSoubor = QFileInfo(m_Nastaveni.m_strSoubor).absoluteFilePath();
    CDlgZakladniNastaveni::EVysledek vysledek = CDlgZakladniNastaveni::EVysledek::Ulozeno;
    if (!m_Nastaveni.Nacti()) {
        vysledek = CDlgZakladniNastaveni::Vytvor(m_Nastaveni);
    } else if (!m_Nastaveni.HesloOveritelne()) {
        // Deleting the file would lead to the first-run dialog as well: a password that
        // cannot be checked protects nothing, but must not lock the operator out for good.
        CZprava(235).Zobraz();
        vysledek = CDlgZakladniNastaveni::Prevezmi(m_Nastaveni);
    } else if (m_Nastaveni.bHesloPriStartu) {
        // Right after the first-run dialog the operator has just chosen the password.
        CDlgKontrolaHesla dlgHeslo(m_Nastaveni);
        if (dlgHeslo.exec() != QDialog::Accepted) {
            HlasNaTerminal(QStringLiteral("přístupové heslo nebylo zadáno, program v pracovní "
                                          "složce %1 končí.")
                               .arg(QDir::currentPath()));
            return false;
        }
    }
    switch (vysledek) {
    case CDlgZakladniNastaveni::EVysledek::Ulozeno:
        return true;
    case CDlgZakladniNastaveni::EVysledek::Zruseno:
        HlasNaTerminal(QStringLiteral("základní nastavení nebylo potvrzeno, soubor %1 se "
                                      "nezměnil; program končí.")
                           .arg(strSoubor));
        return false;
    case CDlgZakladniNastaveni::EVysledek::Nezapsano:
        HlasNaTerminal(QStringLiteral("soubor nastavení %1 nelze zapsat.").arg(strSoubor));
        return false;
    }
    return false;
}
