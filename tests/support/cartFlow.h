#pragma once

// A cart page driven by touch as a person bills, for the billing pages' flow tests. Each
// step fails the test (fatally) where a person would get stuck, so call it under
// ASSERT_NO_FATAL_FAILURE.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class TestServer;
class ViewHarness;
struct ScriptedAnswer;

namespace support {

// The answer of a type-ahead box's look-up ("common/typeData") with these suggestions.
ScriptedAnswer suggestionsAnswer(const std::vector<std::string> &texts);

// Taps the speed dial, then its first action.
void tapFirstSpeedDialAction(ViewHarness &view);
// Types `typed`, the start of the party's contact, into the side form's contact box, taps
// the one suggestion the server offers and answers its look-up with `party` (a
// "MemberInfo"); waits until the look-up filled in the party's name.
void pickPartyByContact(ViewHarness &view, TestServer &server, const std::string &typed,
                        const nlohmann::ordered_json &party);

} // namespace support
