#pragma once

// The wait cursor for the lifetime of the object.
class CCekaciKurzor {
public:
    CCekaciKurzor();
    ~CCekaciKurzor();
    CCekaciKurzor(const CCekaciKurzor&) = delete;
    CCekaciKurzor& operator=(const CCekaciKurzor&) = delete;
};
