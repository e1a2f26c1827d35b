#pragma once

// The initial state: an empty database as `tesmar-db init` makes it and the settings the
// soak starts from, in the current folder.
void ZalozKnihovnu();
