/*
 * Tests the file choosing functions SouborUlozitJako and SouborOtevrit in two ways. While a
 * CNahradaSouborovehoDialogu object lives, it answers them from a list and notes each question in
 * m_dotazy; without one, a real QFileDialog opens and the test operates it from a callback.
 */
#include "controls/SouborovyDialog.h"
#include "support/ModalniDialog.h"
#include "support/TestMain.h"

#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

class TestSouborovyDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nahradaOdpovidaPoRade();
    void vnorenaNahradaVratiPredchozi();
    void bezNahradyUkazeDialog();
};

void TestSouborovyDialog::nahradaOdpovidaPoRade() {
    CNahradaSouborovehoDialogu nahrada({QStringLiteral("/tmp/a.html"), QString()});

    QCOMPARE(SouborUlozitJako(nullptr, QStringLiteral("Uložit"),
                              QStringLiteral("Export/sestava.html"),
                              QStringLiteral("HTML (*.html)")),
             QStringLiteral("/tmp/a.html"));
    // The second scripted answer is an empty string, which the caller sees as a cancelled choice.
    QCOMPARE(SouborOtevrit(nullptr, QStringLiteral("Otevřít"), QStringLiteral("Export/zaloha.tzl"),
                           QString()),
             QString());
    // The script has run out: cancelled, and still no dialog.
    QCOMPARE(SouborOtevrit(nullptr, QString(), QString(), QString()), QString());

    // Two answers were scripted but three questions asked: a question is noted even when no answer
    // is left for it.
    QCOMPARE(nahrada.m_dotazy.size(), 3);
    QVERIFY(nahrada.m_dotazy.at(0).bUlozit);
    QCOMPARE(nahrada.m_dotazy.at(0).strTitulek, QStringLiteral("Uložit"));
    QCOMPARE(nahrada.m_dotazy.at(0).strVychozi, QStringLiteral("Export/sestava.html"));
    QCOMPARE(nahrada.m_dotazy.at(0).strFiltr, QStringLiteral("HTML (*.html)"));
    QVERIFY(!nahrada.m_dotazy.at(1).bUlozit);
    QCOMPARE(nahrada.m_dotazy.at(1).strVychozi, QStringLiteral("Export/zaloha.tzl"));
}

void TestSouborovyDialog::vnorenaNahradaVratiPredchozi() {
    CNahradaSouborovehoDialogu vnejsi({QStringLiteral("vnější")});
    {
        CNahradaSouborovehoDialogu vnitrni({QStringLiteral("vnitřní")});
        QCOMPARE(SouborOtevrit(nullptr, {}, {}, {}), QStringLiteral("vnitřní"));
    }
    // The inner replacement ended with its block, so the outer one answers again, with its own
    // answer still unused.
    QCOMPARE(SouborOtevrit(nullptr, {}, {}, {}), QStringLiteral("vnější"));
}

void TestSouborovyDialog::bezNahradyUkazeDialog() {
    QTemporaryDir adresar;
    QVERIFY(adresar.isValid());
    const QString strVychozi = adresar.filePath(QStringLiteral("sestava.html"));
    QString strNabidnuto;
    // The callback has to be registered before SouborUlozitJako is called, because that call does
    // not return until the modal dialog is closed.
    PriModalnimDialogu([&](QWidget* pDialog) {
        auto* pSouborovy = qobject_cast<QFileDialog*>(pDialog);
        QVERIFY(pSouborovy != nullptr);
        QCOMPARE(pSouborovy->acceptMode(), QFileDialog::AcceptSave);
        strNabidnuto = pSouborovy->selectedFiles().value(0);
        // QFileDialog declares accept() protected while QDialog has it public. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog*>(pSouborovy)->accept();
    });

    const QString strVybrano =
        SouborUlozitJako(nullptr, QStringLiteral("Uložit jako"), strVychozi, QString());

    QCOMPARE(strNabidnuto, strVychozi);
    QCOMPARE(strVybrano, strVychozi);
}

TESMAR_TEST(TestSouborovyDialog)
#include "tst_SouborovyDialog.moc"
