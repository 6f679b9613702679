#pragma once

#include "jsonValues.h"

#include <string>
#include <string_view>
#include <vector>

namespace kovanta::devserver {

// What a request needs of the signed-in login's access level, as the app's menu and access
// checks apply it: the page rights of the records it reads, the activity right of what it
// writes.
struct RequestNeeds
{
    // Menu ids of the pages that show what it reads; any one of them open lets it through.
    // None: no page right is needed.
    std::vector<std::string_view> pages;
    // "add_data", "edit_data" or "delete_data"; empty when no activity right is needed.
    std::string_view activity;
};

// One per part of the request (a multiple read has one per query). The signed-in login's own
// staff record, the shop's record and the catalogue lists, which the start-up loading reads,
// need no page; nor do the sale carts, cancellations, payments, returns of held units and
// upload marks, which need no activity right either.
std::vector<RequestNeeds> requestNeeds(const std::string &staffId, const std::string &command,
                                       const Json &body);

} // namespace kovanta::devserver
