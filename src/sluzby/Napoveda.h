#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

// Opens the help window at a help context (1 the program, 3 the desk sheet, 4 settings,
// 7 the menu, ...); 0 opens the contents. It opens at the section of the form that asked:
// the anchor named after the form's class (CPageProhlizeni, CDlgVyberKnihy), which is
// pRodic's own unless strOddil names another; at the page's top when the page has none.
// pRodic is the window the help serves.
void OtevriNapovedu(int nKontext, QWidget* pRodic = nullptr, const QString& strOddil = {});

// The anchor of a form's section in the help: its class name.
QString OddilNapovedy(const QObject* pFormular);

// The help window is the application's: it installs it for its run (the screens only name
// the context). Without one nothing opens. strOddil comes empty when the caller named none.
using FnNapoveda = std::function<void(int nKontext, QWidget* pRodic, const QString& strOddil)>;
void NastavNapovedu(FnNapoveda fnNapoveda);
