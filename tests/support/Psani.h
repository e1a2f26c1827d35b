#pragma once

#include <QString>

class QWidget;

// Types text into a widget key by key, Czech letters included (QTest::keyClicks takes ASCII only).
void Napis(QWidget* pCil, const QString& strText);
