#pragma once

struct sqlite3;

// Gives the system back what a pass over a large table left behind: the engine's page cache
// of the connection (read again from the file when needed) and the free pages of the heap.
// Called when a whole-table list has been filled, sorted or closed, so that a list of two
// hundred thousand books does not keep the program tens of megabytes larger afterwards; a
// cache of a few megabytes stays.
void UvolniPamet(sqlite3* pDb);
// Gives the system back the free pages of the heap: blocks freed in its middle stay with the
// process otherwise, however large they were.
void VratVolnouHaldu();
