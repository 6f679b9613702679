/*
 * Reads one row's texts from a tab's model, giving an empty map without tab or model.
 */
#include "shownRowTexts.h"

#include "app/lockedFiles/listPage/listTab.h"

namespace support {

QVariantMap shownRowTexts(const ListTab *tab, int row)
{
    const RecordListModel *rows = tab ? tab->data() : nullptr;
    if (!rows)
        return {};
    return rows->data(rows->index(row), rows->textsRole()).toMap();
}

} // namespace support
