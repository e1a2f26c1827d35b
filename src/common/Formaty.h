#pragma once

#include <QString>

// Whole numbers as "%d", prices as "%.2f" (a point as the decimal separator).
QString CeleCislo(qint64 nHodnota);
QString Cena(double dHodnota);
