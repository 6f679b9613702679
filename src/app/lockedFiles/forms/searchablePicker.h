#pragma once

#include "app/lockedFiles/models/searchableDropDown.h"

#include <QString>
#include <optional>

// Compare and filter routines of the searchable pickers.

// Same entry when the ids are equal; two absent entries are equal, one absent one is not.
bool searchCompare(const std::optional<SearchableDropDown> &a,
                   const std::optional<SearchableDropDown> &b);
// The entry's searchValue (stored in lower case by its builder) holds the lower-cased text.
bool searchFilter(const SearchableDropDown &entry, const QString &searchText);

// The same over plain texts: equal texts; the lower-cased item holds the lower-cased text.
bool searchCompareBasic(const QString &a, const QString &b);
bool searchFilterBasic(const QString &item, const QString &searchText);
