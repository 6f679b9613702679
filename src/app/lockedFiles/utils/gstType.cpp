/*
 * Picks the type by the order of its tests, so two equal union territories never reach the SGST
 * test.
 */
#include "gstType.h"

#include "stateList.h"

QString gstType(const QString &otherState, const QString &shopState)
{
    if (unionTerritoryList().contains(otherState))
        return QStringLiteral("UGST");
    if (otherState == shopState)
        return QStringLiteral("SGST");
    return QStringLiteral("IGST");
}
