/*
 * Equality and substring tests for picker entries and plain texts; an empty search text matches
 * everything, because every string contains the empty one.
 */
#include "searchablePicker.h"

bool searchCompare(const std::optional<SearchableDropDown> &a,
                   const std::optional<SearchableDropDown> &b)
{
    if (!a || !b)
        return !a && !b;
    return a->id == b->id;
}

bool searchFilter(const SearchableDropDown &entry, const QString &searchText)
{
    // Only the search text is lowered here, so matching relies on searchValue already being in
    // lower case.
    return entry.searchValue.contains(searchText.toLower());
}

bool searchCompareBasic(const QString &a, const QString &b)
{
    return a == b;
}

bool searchFilterBasic(const QString &item, const QString &searchText)
{
    return item.toLower().contains(searchText.toLower());
}
