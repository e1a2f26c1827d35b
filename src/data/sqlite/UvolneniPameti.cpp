#include "data/sqlite/UvolneniPameti.h"

#include <cstdlib>
#include <sqlite3.h>
// <cstdlib> tells whether this is the GNU C library.
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Below this the cache is what any short list leaves, and giving it back would cost more (the
// heap is walked page by page) than keeping it.
constexpr int nPrahBajtu = 8 * 1024 * 1024;

} // namespace

void UvolniPamet(sqlite3* pDb) {
    if (pDb == nullptr) {
        return;
    }
    int nPouzito = 0;
    int nNejvice = 0;
    sqlite3_db_status(pDb, SQLITE_DBSTATUS_CACHE_USED, &nPouzito, &nNejvice, 0);
    if (nPouzito < nPrahBajtu) {
        return;
    }
    sqlite3_db_release_memory(pDb);
    VratVolnouHaldu();
}

void VratVolnouHaldu() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}
