#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class CRazenySeznam;
class CxShadeButton;

// What the book and the client lookup dialogs share: the faces of "OK" and "  Storno", help
// context 1, the list filled as the dialog opens, and the warning of "OK" without a row.
class CDlgVyberZeSeznamu : public QDialog {
    Q_OBJECT
public:
    // Fills the list first; ends with Rejected at once, without showing the dialog, when it
    // cannot be filled.
    int exec() override;

protected:
    // A row of the list: its texts in column order and the identifier its first cell carries
    // (as Qt::UserRole).
    struct SRadek {
        QString strPrvni;
        QString strDruhy;
        QString strTreti;
        qint32 nId;
    };

    explicit CDlgVyberZeSeznamu(QWidget* pParent);
    // Called once the form is set up.
    void Pripoj(CxShadeButton* pOK, CxShadeButton* pStorno, CRazenySeznam* pSeznam);

    // False ends the dialog at once with Cancel.
    virtual bool Napln() = 0;
    // Reads the rows with fnCti under the wait cursor and puts each at the top of the list, so
    // the list ends in the reverse of the order read; then selects the first row and gives the
    // list the focus. A database failure or lack of memory shows its message (nChybaDatabaze,
    // nChybaPameti), leaves the list empty and returns false.
    bool NaplnSeznam(const std::function<std::vector<SRadek>()>& fnCti, int nChybaDatabaze,
                     int nChybaPameti);
    // The selected row; with none, the warning strVarovani (the dialog stays open) and -1.
    int VybranyRadek(const QString& strVarovani) const;

    CRazenySeznam* m_pSeznam = nullptr;
};
