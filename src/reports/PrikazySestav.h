#pragma once

#include "sluzby/PozadavekPohledu.h"

#include <functional>
#include <optional>

class CSluzby;
class CTabulkaPrikazu;
class QWidget;

// The nine report commands of the menu "Sestava", which the entry view, the report view and
// the search view serve alike: the command's parameter dialog, if it has one, from pPohled,
// then the request for the report view goes to fnPredej, or to the view switch when none is
// given. fnPovolen, when given, says which of them are enabled.
void PridejPrikazySestav(CTabulkaPrikazu& prikazy, CSluzby& sluzby, QWidget* pPohled,
                         const std::function<void(PozadavekPohledu& pozadavek)>& fnPredej = {},
                         const std::function<bool(int nId)>& fnPovolen = {});
// The report kind the command shows; SESTAVA_ZADNA for another command.
int DruhSestavyPrikazu(int nId);
// Runs the command's parameter dialog, if it has one, and builds the request for the report
// view; nothing when the dialog was cancelled.
std::optional<PozadavekPohledu> PozadavekPrikazuSestavy(int nId, CSluzby& sluzby, QWidget* pRodic);
