#pragma once

#include <QDialog>
#include <memory>

class CSluzby;

namespace Ui {
class CDlgDetailKnihy;
}
struct SDetailKnihy;

// The details of one book with its loan history, read-only.
class CDlgDetailKnihy : public QDialog {
    Q_OBJECT
public:
    explicit CDlgDetailKnihy(CSluzby& sluzby, QWidget* pParent = nullptr);
    ~CDlgDetailKnihy() override;

    // Reads the book first; ends with Rejected at once, without showing the dialog, when
    // there is no identifier or the book cannot be read (its message shown).
    int exec() override;

    // Set before exec().
    qint32 m_nIdKnihy = -1;

private:
    // 0 when all was read, otherwise the number of the message to show.
    int Napln();
    void Zobraz(const SDetailKnihy& detail);

    CSluzby& m_sluzby;
    std::unique_ptr<Ui::CDlgDetailKnihy> m_pUi;
};
