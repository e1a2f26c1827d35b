#include "app/Napoveda.h"

void OtevriNapovedu(int, QWidget*) {}
