#pragma once

#include "controls/OknoPohledu.h"
#include "reports/TiskSestavy.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <memory>

class CModelSestavy;
class CSeznam;
class CSluzby;
class QLabel;

// The report view: the heading over the list of the report's books and the summary under it.
// It shows a report only when a request of the view switch brings one, and empties its list
// before every request it makes itself, so that it never holds a report while hidden.
class CSestavaView : public COknoPohledu {
    Q_OBJECT
public:
    explicit CSestavaView(CSluzby& sluzby, QWidget* pRodic = nullptr);
    ~CSestavaView() override;

    int CisloPohledu() const override { return 1; }
    void PrevezmiPozadavek(const PozadavekPohledu& pozadavek) override;
    int KontextNapovedy() const override { return 5; }

    // The view switch's steps, in the order it runs them.
    void NastavDotaz(const QString& strSQL, const QVariantList& hodnoty);
    void Napln();
    void NastavNadpis(const QString& strNadpis);
    void NastavDruhSestavy(int nDruh) { m_nDruhSestavy = nDruh; }

    QString Nadpis() const;
    QString Souhrn() const;
    int DruhSestavy() const { return m_nDruhSestavy; }
    QString Dotaz() const { return m_strSQL; }
    const QVariantList& Hodnoty() const { return m_hodnoty; }

    void Vyprazdni();
    // The data changed under the report (a restore, an undone discard): the operator is told
    // with strZprava, the same report runs again and the entry view's sheet goes back to its
    // first page.
    void Obnov(const QString& strZprava);

    CModelSestavy& Model() const { return *m_pModel; }
    CSeznam* Seznam() const { return m_pSeznam; }
    CTiskSestavy& Tisk() { return *m_pTisk; }
    // The selected row, -1 when none.
    int VybranyRadek() const;
    void VyberRadek(int nRadek);
    // The widths of the five columns now.
    QList<int> SirkySloupcu() const;
    // The model's columns as the list shows them from the left.
    QList<int> PoradiSloupcu() const;

protected:
    void resizeEvent(QResizeEvent* pUdalost) override;
    void focusInEvent(QFocusEvent* pUdalost) override;
    bool eventFilter(QObject* pObjekt, QEvent* pUdalost) override;

private Q_SLOTS:
    void OtevriDetail();

private:
    void PridejPrikazy();
    void Rozvrhni();
    // Below 689 pixels the columns keep their first widths, above they grow in proportion,
    // and the price column fills what is left inside the list.
    void RozvrhniSloupce();
    // Empties the list and hands the request to the frame.
    void Pozadej(PozadavekPohledu pozadavek);
    bool NavigacePovolena(int nId) const;
    void Navigace(int nId);
    void Tiskni(bool bNahled);
    void ExportujHtml();

    CSluzby& m_sluzby;
    QLabel* m_pNadpis;
    QLabel* m_pPaticka;
    CSeznam* m_pSeznam;
    CModelSestavy* m_pModel;
    // Shared with the print service, which prints it again for the standard print command.
    std::shared_ptr<CTiskSestavy> m_pTisk;
    int m_nDruhSestavy = -1;
    QString m_strSQL;
    QVariantList m_hodnoty;
};
