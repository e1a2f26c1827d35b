#pragma once

#include "sluzby/PozadavekPohledu.h"

#include <optional>

class QWidget;

// The nine report commands of the menu "Sestava", which the entry view, the report view and
// the search view serve alike.
bool JePrikazSestavy(int nId);
// The report kind the command shows.
int DruhSestavyPrikazu(int nId);
// Runs the command's parameter dialog, if it has one, and builds the request for the report
// view; nothing when the dialog was cancelled.
std::optional<PozadavekPohledu> PozadavekPrikazuSestavy(int nId, QWidget* pRodic);
// The same, and the request handed to the frame's view switch.
void ProvedPrikazSestavy(int nId, QWidget* pRodic);
