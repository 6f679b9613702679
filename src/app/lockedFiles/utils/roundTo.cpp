/*
 * Forwards to the money library's roundTo, so both round alike.
 */
#include "roundTo.h"

#include "app/dataModels/money/roundTo.h"

double roundTo(double x, int decimals)
{
    return kovanta::money::roundTo(x, decimals);
}
