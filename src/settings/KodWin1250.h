#pragma once

#include <QChar>

// The Windows-1250 byte of a character, as the stored password codes take it; characters the
// code page lacks become '?', as the system's own conversion makes them.
quint8 KodWin1250(QChar znak);
