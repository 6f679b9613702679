#pragma once

#include <QStringList>

// The 38 Indian states and union territories offered by every State field, in order.
const QStringList &stateList();
// The union territories that bill with "UGST", in the GST rule's order.
const QStringList &unionTerritoryList();
