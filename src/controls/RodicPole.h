#pragma once

#include <QString>

class CZREdit;

// What a dialog or page offers its typed edit fields.
class CRodicPole {
public:
    virtual ~CRodicPole() = default;
    // Enter in the field; true when the parent acted on it.
    virtual bool PoleEnter(CZREdit* pPole) = 0;
    // The field asks for its history text; false for a field without history.
    virtual bool PoleHistorie(CZREdit* /*pPole*/, QString& /*strText*/) { return false; }
};
