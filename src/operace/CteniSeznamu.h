#pragma once

#include "data/DatabazovaChyba.h"

#include <QList>
#include <new>

// Reads a list with fnNacti, which appends to radky and returns 0 or its own message: that
// message, or nChyba when the database fails and 49 when memory runs out; a failed read
// leaves the list empty, never half-filled.
template <class T, class Fn>
int NactiSeznam(QList<T>& radky, int nChyba, Fn&& fnNacti) {
    constexpr int nChybaPameti = 49;
    radky.clear();
    try {
        const int nZprava = fnNacti();
        if (nZprava != 0) {
            radky.clear();
        }
        return nZprava;
    } catch (const CDatabazovaChyba&) {
        radky.clear();
        return nChyba;
    } catch (const std::bad_alloc&) {
        radky.clear();
        return nChybaPameti;
    }
}
