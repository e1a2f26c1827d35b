#pragma once

#include <QList>
#include <QString>

class QWidget;

// What a file dialog was asked for.
struct SDotazNaSoubor {
    bool bUlozit = false; // save-as, else open
    QString strTitulek;
    QString strVychozi; // the proposed file (folder and name)
    QString strFiltr;
};

// The program's save-as and open dialogs. Each returns the chosen file, or an empty text when
// the user cancelled.
QString SouborUlozitJako(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                         const QString& strFiltr);
QString SouborOtevrit(QWidget* pRodic, const QString& strTitulek, const QString& strVychozi,
                      const QString& strFiltr);

// While an object lives, the two functions above show no dialog: they note the request and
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
