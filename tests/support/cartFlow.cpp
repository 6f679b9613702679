/*
 * Plays out cart steps by clicking and typing into items found by name, with server answers
 * scripted just ahead of the action that needs them. Each step waits for its visible result before
 * the next one starts.
 */
#include "cartFlow.h"

#include "support/testServer.h"
#include "support/viewHarness.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace support {

namespace {} // namespace

ScriptedAnswer suggestionsAnswer(const std::vector<std::string> &texts)
{
    return ScriptedAnswer::fromJson({{"message", "Type Data"}, {"data", texts}});
}

void tapFirstSpeedDialAction(ViewHarness &view)
{
    view.click(QStringLiteral("speedDial"));
    ASSERT_TRUE(view.waitFor(QStringLiteral("speedDialAction0")));
    view.click(QStringLiteral("speedDialAction0"));
}

void pickPartyByContact(ViewHarness &view, TestServer &server, const std::string &typed,
                        const nlohmann::ordered_json &party)
{
    // The party must hold both keys as strings; reading through a const reference doesn't create a
    // missing one.
    const std::string contact = party["memberContact"].get<std::string>();
    const std::string name = party["memberName"].get<std::string>();
    server.answer("common/typeData", suggestionsAnswer({contact}));
    view.type(QStringLiteral("memberContactHelp"), QString::fromStdString(typed));
    ASSERT_TRUE(view.waitFor(QStringLiteral("memberContactHelpSuggestion0")));
    server.answerOnce("common/getOne", ScriptedAnswer::fromJson({{"data", party}}));
    view.click(QStringLiteral("memberContactHelpSuggestion0"));
    // Waiting for the name, not just the click, keeps later steps from running before the look-up
    // has filled the form.
    ASSERT_TRUE(
        view.waitFor([&] { return textOf(view.item(QStringLiteral("memberNameHelp"))) == name; }));
}

} // namespace support
