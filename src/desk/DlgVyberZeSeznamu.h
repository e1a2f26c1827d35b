#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class CModelDotazu;
class CSeznam;
class CxShadeButton;
class QLineEdit;

// What the book and the client lookup dialogs share: the faces of "OK" and "  Storno", help
// context 1, the list filled as the dialog opens and emptied as it closes, and the warning of
// "OK" without a row, and the field "Hledat" that narrows the list as letters are typed.
class CDlgVyberZeSeznamu : public QDialog {
    Q_OBJECT
public:
    // Fills the list first; ends with Rejected at once, without showing the dialog, when it
    // cannot be filled.
    int exec() override;
    // Frees the list's rows and the engine's cache as the dialog closes.
    void done(int nVysledek) override;

protected:
    explicit CDlgVyberZeSeznamu(QWidget* pParent);
    // Called once the form is set up; the list shows Model(), and the field narrows it to the
    // rows where one of the columns (expressions of the model's table) contains its text.
    void Pripoj(CxShadeButton* pOK, CxShadeButton* pStorno, CSeznam* pSeznam, QLineEdit* pHledat,
                const QStringList& hledaneSloupce);
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

    // False ends the dialog at once with Cancel.
    virtual bool Napln() = 0;
    // Fills the list's model with fnNapln under the wait cursor, then selects the first row
    // and gives the list the focus. A database failure or lack of memory shows its message
    // (nChybaDatabaze, nChybaPameti), leaves the list empty and returns false.
    bool NaplnSeznam(const std::function<void()>& fnNapln, int nChybaDatabaze, int nChybaPameti);
    // The selected row; with none, the warning strVarovani (the dialog stays open) and -1.
    int VybranyRadek(const QString& strVarovani) const;

    CModelDotazu& Model() const { return *m_pModel; }

    CSeznam* m_pSeznam = nullptr;

private:
    void Zuz(const QString& strText);

    CModelDotazu* m_pModel;
    CxShadeButton* m_pOK = nullptr;
    QLineEdit* m_pHledat = nullptr;
    QStringList m_hledaneSloupce;
    int m_nChybaDatabaze = 0;
    int m_nChybaPameti = 0;
};
