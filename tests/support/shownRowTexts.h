#pragma once

#include <QVariantMap>

class ListTab;

namespace support {
// The display texts a list row's delegate gets from the tab's model (the role "texts"); empty
// outside the rows.
QVariantMap shownRowTexts(const ListTab *tab, int row);
} // namespace support
