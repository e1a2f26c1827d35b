#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// What a file dialog was asked for.
struct SDotazNaSoubor {
    bool bUlozit = false; // save-as, else open
    QString strTitulek;
    QString strVychozi; // the proposed file (folder and name)
    QString strFiltr;
    QString strPripona;            // added to a name typed without one; empty: nothing
    bool bPotvrditPrepsani = true; // save-as asks before it names an existing file
    bool bSlozka = false;          // a folder, not a file: strVychozi is the folder to start in
    QStringList postranni;         // folders offered in the dialog's side panel
};

// The program's save-as and open dialogs. Each returns the chosen file, or an empty text when
// the user cancelled. A caller that asks its own question about an existing file turns the
// dialog's off.
QString SouborUlozitJako(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                         const QString& strFiltr, const QString& strPripona = {},
                         bool bPotvrditPrepsani = true);
QString SouborOtevrit(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                      const QString& strFiltr, const QString& strPripona = {});

// The program's folder chooser, open in strVychozi; Qt's own dialog adds the folders of
// postranni to its side panel (a desktop's dialog has its own, with the removable media).
QString SlozkaVybrat(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                     const QStringList& postranni = {});

// While an object lives, the three functions above show no dialog: they note the request and
// answer with the next file of the script (empty: cancelled; also when the script has run
// out). For tests.
class CNahradaSouborovehoDialogu {
public:
    explicit CNahradaSouborovehoDialogu(const QList<QString>& soubory = {});
    ~CNahradaSouborovehoDialogu();
    CNahradaSouborovehoDialogu(const CNahradaSouborovehoDialogu&) = delete;
    CNahradaSouborovehoDialogu& operator=(const CNahradaSouborovehoDialogu&) = delete;

    void Odpovidej(const QList<QString>& soubory) { m_soubory = soubory; }
    QString Odpoved(const SDotazNaSoubor& dotaz);

    QList<SDotazNaSoubor> m_dotazy;

private:
    QList<QString> m_soubory;
    CNahradaSouborovehoDialogu* m_pPredchozi;
};
