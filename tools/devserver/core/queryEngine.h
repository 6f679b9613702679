#pragma once

#include "jsonValues.h"

#include <vector>

namespace kovanta::devserver {

// The record filter of "useWhere": field equality (a list field matches when one element
// equals), "$and", "$or", and per field "$regex" (RE2 syntax, with "$options" "i"), "$gte",
// "$lte", "$gt", "$lt", "$eq" and "$ne". A dotted path through a list ("stock.sku") matches
// when one element's value does. Numeric text compares with numbers as a number. A
// date-only bound ("2024-03-31") against a record date-time compares calendar days, so a
// range includes its whole last day.
// Throws ApiError for a malformed filter.
bool matchesWhere(const Json &document, const Json &where);

// "useSort": a field name ("typeName", "-typeName" for descending, several apart by blanks)
// or a map of field to 1 or -1 in priority order. Stable; missing fields sort first.
void sortDocuments(std::vector<Json> &documents, const Json &useSort);

// One page of a list answer in the usual paginate form: "docs", "totalDocs", "limit",
// "totalPages", "page", "pagingCounter", "hasPrevPage", "hasNextPage", "prevPage",
// "nextPage". Without "useLimit" the page holds every document.
Json paginate(const std::vector<Json> &documents, const Json &useLimit, const Json &usePage);

} // namespace kovanta::devserver
