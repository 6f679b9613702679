#include "roundTo.h"

#include <QString>

double roundTo(double x, int decimals)
{
    return QString::number(x, 'f', decimals).toDouble();
}
