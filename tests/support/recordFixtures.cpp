/*
 * Builds records and answers in the server's shape for tests to script. The ordered JSON type
 * keeps keys in the order written here, so the text of an answer is the same in each run. Records
 * nest: a level goes whole into a staff record, and listAnswer wraps finished records as one page
 * of a list.
 */
#include "recordFixtures.h"

namespace support {

namespace {
// One fixed time serves as both creation and update date, so records do not depend on the clock.
const char *stamp = "2024-03-05T10:00:00.000Z";
} // namespace

nlohmann::ordered_json levelRecord(const std::string &id, const std::string &name, int status,
                                   nlohmann::ordered_json pageControls,
                                   nlohmann::ordered_json activityControls)
{
    return {{"_id", id},
            {"accessName", name},
            {"pageControls", std::move(pageControls)},
            {"activityControls", std::move(activityControls)},
            {"status", status},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

nlohmann::ordered_json staffRecord(const std::string &id, const std::string &name,
                                   const nlohmann::ordered_json &level,
                                   const std::string &profileImage)
{
    // The contact is text while the code is a number, and readers of the record meet both kinds.
    return {{"_id", id},
            {"staffName", name},
            {"staffContact", "9876543210"},
            {"staffPassword", "stored-secret"},
            {"profileImage", profileImage},
            {"accessLevel", level},
            {"otp", 482913},
            {"status", 1},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

ScriptedAnswer listAnswer(const std::vector<nlohmann::ordered_json> &docs, bool hasNextPage,
                          int nextPage)
{
    nlohmann::ordered_json data{{"docs", docs}, {"hasNextPage", hasNextPage}};
    // The key is left out on a last page, even if the caller names a page: hasNextPage false with
    // nextPage 3 gives no nextPage.
    if (hasNextPage)
        data["nextPage"] = nextPage;
    return ScriptedAnswer::fromJson({{"message", "List"}, {"data", data}});
}

ScriptedAnswer dashboardFiguresAnswer()
{
    // The graph is an explicit array, because empty braces would not make one.
    return ScriptedAnswer::fromJson({{"message", "Dashboard Data"},
                                     {"data",
                                      {{"allPatients", 2},
                                       {"allPayments", 15499.5},
                                       {"allWaiting", 1},
                                       {"visitGraph", nlohmann::ordered_json::array()}}}});
}

} // namespace support
