#include "common/Hodiny.h"

namespace {

// Invalid while the clock follows real time.
QDateTime s_dtPevny;

} // namespace

QDateTime CHodiny::Ted() {
    return s_dtPevny.isValid() ? s_dtPevny : QDateTime::currentDateTime();
}

QDate CHodiny::Dnes() {
    return Ted().date();
}

void CHodiny::Nastav(const QDateTime& dtTed) {
    s_dtPevny = dtTed;
}

void CHodiny::Obnov() {
    s_dtPevny = QDateTime();
}
