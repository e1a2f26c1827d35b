#pragma once

#include <QString>

class QWidget;

// The protocol of a loan or return just stored, by the print mode of the settings: 0 always,
// 1 when the operator answers yes to strOtazka, 2 never.
bool TisknoutProtokol(quint16 nRezimTisku, const QString& strOtazka);

// The entry view that pStranka lives in prints the protocol now (the print mode and the
// protocol's number are set already); outside an entry view nothing happens.
void TiskniProtokolVPohledu(QWidget* pStranka);
