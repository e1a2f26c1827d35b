#pragma once

#include "app/Tesmar2App.h"
#include "common/Hodiny.h"
#include "data/KontrolaDat.h"
#include "desk/Page.h"
#include "desk/Sheet.h"
#include "support/Fixtura.h"
#include "support/OvladaniStranky.h"
#include "support/PracovniSlozka.h"
#include "support/Psani.h"
#include "support/StavDatabaze.h"
#include "support/ZaznamZprav.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <memory>

// A catalogue page at work: a fresh database made the current one, the message recorder,
// and the page alone in a desk sheet, entered as the sheet enters it. Today is 1.3.2005.
template <class TStranka>
class CPracovniKatalog {
public:
    CPracovniKatalog() {
        CHodiny::Nastav(QDateTime(QDate(2005, 3, 1), QTime(10, 0)));
        m_pSlozka = std::make_unique<CPracovniSlozka>();
        Aplikace()->m_pDB = &m_pSlozka->Db();
        m_pZpravy = std::make_unique<CZaznamZprav>();
    }
    ~CPracovniKatalog() {
        m_pSheet.reset();
        m_pZpravy.reset();
        Aplikace()->m_pDB = nullptr;
        m_pSlozka.reset();
        CHodiny::Obnov();
    }

    // The sheet's first page is entered when it is shown, so the rows a test needs are
    // stored before.
    bool Otevri() {
        m_pSheet = std::make_unique<CSheet>();
        m_pStranka = new TStranka(*Aplikace());
        m_pSheet->PridejStranku(m_pStranka);
        m_pSheet->resize(m_pSheet->sizeHint());
        m_pSheet->show();
        m_pSheet->activateWindow();
        return QTest::qWaitForWindowActive(m_pSheet.get());
    }

    CDatabaze& Db() { return m_pSlozka->Db(); }
    TStranka& Stranka() { return *m_pStranka; }
    CZaznamZprav& Zpravy() { return *m_pZpravy; }
    QList<int> Cisla() const { return m_pZpravy->Cisla(); }

    template <class T>
    T* Pole(const char* szJmeno) const {
        return Prvek<T>(*m_pStranka, szJmeno);
    }
    QWidget* Fokus() const { return QApplication::focusWidget(); }
    // Replaces the text of a field as typed.
    void Napis(const char* szPole, const QString& strText) {
        QWidget* pPole = Pole<QWidget>(szPole);
        if (auto* pEdit = qobject_cast<QLineEdit*>(pPole)) {
            pEdit->clear();
        } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pPole)) {
            pText->clear();
        }
        pPole->setFocus();
        ::Napis(pPole, strText);
    }
    void Stiskni(const char* szTlacitko) {
        QTest::mouseClick(Pole<QWidget>(szTlacitko), Qt::LeftButton);
    }
    void Enter(const char* szPole) { QTest::keyClick(Pole<QWidget>(szPole), Qt::Key_Return); }

    QList<QVariantList> Dotaz(const QString& strSQL) { return ::Dotaz(Db(), strSQL); }
    qint32 Cislo(const QString& strSQL) { return ::Cislo(Db(), strSQL); }
    QStringList Snimek() { return ::Snimek(Db()); }
    // One row as text, the columns joined by '|'.
    QString Radek(const QString& strSQL) {
        QStringList hodnoty;
        for (const QVariant& hodnota : Dotaz(strSQL).value(0)) {
            hodnoty.append(hodnota.toString());
        }
        return hodnoty.join(u'|');
    }
    QStringList Kontrola() { return ZkontrolujData(Db()); }

    // From now on every INSERT, UPDATE and DELETE is noted as "TABLE EVENT".
    void PocitejZapisy() {
        Db().Proved(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS zapisy (co TEXT)"));
        for (const char* szTabulka : {"KNIHY", "LIDE", "KATEGORIE", "VYPUJCKY", "VRACENI", "IDS"}) {
            for (const char* szUdalost : {"INSERT", "UPDATE", "DELETE"}) {
                Db().Proved(QStringLiteral("CREATE TEMP TRIGGER IF NOT EXISTS zapis_%1_%2 AFTER %2 "
                                           "ON %1 BEGIN INSERT INTO zapisy VALUES ('%1 %2'); END")
                                .arg(QLatin1String(szTabulka), QLatin1String(szUdalost)));
            }
        }
        Db().Proved(QStringLiteral("DELETE FROM zapisy"));
    }
    QStringList Zapisy() {
        QStringList zapisy;
        for (const QVariantList& radek :
             Dotaz(QStringLiteral("SELECT co FROM zapisy ORDER BY rowid"))) {
            zapisy.append(radek.value(0).toString());
        }
        return zapisy;
    }

    std::unique_ptr<CSheet> m_pSheet;

private:
    std::unique_ptr<CPracovniSlozka> m_pSlozka;
    std::unique_ptr<CZaznamZprav> m_pZpravy;
    TStranka* m_pStranka = nullptr;
};

// The texts of the first column of a lookup list, top to bottom, whatever kind of view the
// dialog shows them in.
inline QStringList PrvniSloupec(QWidget* pDialog) {
    QStringList texty;
    const auto* pSeznam = pDialog->findChild<QAbstractItemView*>();
    if (pSeznam == nullptr) {
        return texty;
    }
    const QAbstractItemModel* pModel = pSeznam->model();
    for (int nRadek = 0; nRadek < pModel->rowCount(); ++nRadek) {
        texty.append(pModel->index(nRadek, 0).data().toString());
    }
    return texty;
}
