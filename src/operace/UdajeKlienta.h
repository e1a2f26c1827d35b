#pragma once

#include <QDate>
#include <QString>

// A client's data as the client dialogs take them from their fields and the registers store
// them: the seven texts trimmed, the extended-data switch and, once the dialog has checked
// them, the presence flags and ROZSIRENE.
struct SUdajeKlienta {
    QString strKod;
    QString strJmeno;
    QString strPrijmeni;
    QString strDoklad;
    QString strNarozeni;
    QString strAdresa;
    QString strFunkce;
    bool bRozsirene = false; // the switch
    QDate narozeni;          // valid when the switch is on and the text was a date

    bool bIsDoklad = false;
    bool bIsAdresa = false;
    bool bIsFunkce = false;
    bool bIsNarozeni = false;
    bool bRozsireneUlozit = false; // ROZSIRENE: the switch on and at least one value present

    // Sets the presence flags and ROZSIRENE from the texts, the switch and the parsed date.
    void SpoctiPritomnost();
};
