#include "app/Akce.h"

QAction* AkcePrikazu(int) {
    return nullptr;
}
