#pragma once

// A saved bill's line taken out as a person does it on a billing list: the press, its
// question confirmed, and a press again while the request runs.

#include "support/pageSteps.h"
#include "support/testServer.h"

#include <functional>
#include <string>

namespace support {

// A line of a saved bill to take out, the question it asks and the request it sends.
struct LineRemoval
{
    const char *billId;
    const char *stockId;
    std::string action; // the question's action ("Delete Item", "Cancel Invoice")
    std::string command;
    std::string body;
};

// Answers the removal's command "Done" after 200 ms; runs `press` twice (the second while
// the question shows), confirms the question's action, presses again while the request runs
// (no second question) and gives the request sent. Fails fatally when none went out.
void removeLineOnce(PageSteps &steps, TestServer &server, const LineRemoval &removal,
                    const std::function<void()> &press, RecordedRequest &sent);

} // namespace support
