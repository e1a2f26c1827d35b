#pragma once

class QButtonGroup;

// Makes a group of option buttons one tab stop on its chosen option, as the desktop has it:
// Tab lands on the option in force, so Space there cannot change the setting by mistake, and
// the arrows move between the options. With no option chosen every option is a stop.
void NastavZastavkuSkupiny(QButtonGroup* pSkupina);
