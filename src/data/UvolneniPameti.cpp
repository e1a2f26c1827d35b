#include "data/UvolneniPameti.h"

#include <cstdlib>
#include <sqlite3.h>
// <cstdlib> tells whether this is the GNU C library.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

void UvolniPamet(sqlite3* pDb) {
    if (pDb != nullptr) {
        sqlite3_db_release_memory(pDb);
    }
#if defined(__GLIBC__)
    // Freed blocks in the middle of the heap stay with the process otherwise.
    malloc_trim(0);
#endif
}
