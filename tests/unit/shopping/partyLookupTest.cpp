/*
 * Drives the party boxes of a form through typing and picking, and checks the requests that reach
 * the loopback server and what its answers write back into the form. Typing leads to suggestion
 * requests (common/typeData), while picking leads to a member look-up (common/getOne) whose answer
 * may fill the other boxes. SetUp builds the form and attaches the look-up before each test. The
 * look-ups are delayed, so the tests prove silence by waiting longer than the delay and prove a
 * request by waiting for the server's count.
 */
#include "app/modules/shopping/controllers/partyLookup.h"
#include "app/lockedFiles/forms/commonFields.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "support/signedInApp.h"
#include "support/taskWait.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// A complete member record in which only the contact, the name and the id made from the contact
// vary: "9876543210" gives "m-9876543210". The address, city, state, e-mail and GST number are the
// values the fill test expects to find in the form.
Json member(const std::string &contact, const std::string &name)
{
    return {{"_id", "m-" + contact},
            {"memberContact", contact},
            {"memberType", "Customer"},
            {"status", 1},
            {"createdAt", "2024-01-01T00:00:00.000Z"},
            {"isNotInterested", false},
            {"memberAdditionalContact", ""},
            {"memberAddress", "12 MG Road"},
            {"memberAnniversary", "2015-02-14T00:00:00.000"},
            {"memberBloodGp", ""},
            {"memberCity", "Pune"},
            {"memberCountry", "India"},
            {"memberDob", "1990-07-21T00:00:00.000Z"},
            {"memberEmail", "asha@example.com"},
            {"memberGst", "27ABCDE1234F1Z5"},
            {"memberMarital", ""},
            {"memberName", name},
            {"memberOccupation", ""},
            {"memberPassword", ""},
            {"memberQuery", ""},
            {"memberState", "Maharashtra"},
            {"profileImage", ""},
            {"updatedAt", "2024-01-01T00:00:00.000Z"}};
}

// Wraps a record as the server's "data"; the tests answer with a null "data" instead when nobody
// is to be found.
ScriptedAnswer found(const Json &record)
{
    return ScriptedAnswer::fromJson({{"message", "Member Profile Found"}, {"data", record}});
}

class PartyLookupTest : public ::testing::Test, protected SignedInApp
{
protected:
    void SetUp() override
    {
        // The form holds all seven boxes before the look-up is attached. City and state start with
        // values, so a fill has to replace them and not just write into empty boxes.
        form.add(PartyLookup::contactField(QStringLiteral("Customer")));
        form.add(PartyLookup::nameField(QStringLiteral("Customer")));
        form.add(field(QStringLiteral("memberEmail"), QStringLiteral("Email-Id")));
        form.add(field(QStringLiteral("memberGst"), QStringLiteral("GST Number")));
        form.add(field(QStringLiteral("memberAddress"), QStringLiteral("Address")));
        form.add(PartyLookup::cityField(QStringLiteral("Kochi")));
        form.add(stateField(QStringLiteral("memberState"), true).withValue("Kerala"));
        // The type given here returns in the requests as the "memberType" condition.
        party.attach(&form, QStringLiteral("Customer"));
    }
    FormField *box(const char *key) { return form.field(QString::fromLatin1(key)); }
    QString text(const char *key) { return box(key)->text(); }

    // Declared before party and therefore destroyed after it, because party is given this form's
    // address.
    FormModel form;
    PartyLookup party;
};

// Suggestions start at 4, 5 and 3 characters, each with its own "textId" and condition
// over the lower-cased, escaped text.
TEST_F(PartyLookupTest, EachBoxAsksForSuggestionsFromItsOwnLength)
{
    // shortText is one character below the box's limit and must send nothing; text reaches the
    // limit and must send exactly body.
    struct Case
    {
        const char *box;
        const char *shortText;
        const char *text;
        const char *body;
    };
    // "Asha." shows both changes to the text: it is lower-cased and its dot escaped, giving asha\.
    // in the pattern, with the backslash doubled by JSON. The city condition stands alone, without
    // member type or status.
    const Case cases[] = {
        {"memberContactHelp", "987", "9876",
         R"({"textId":"memberContact","useModel":"MemberInfo","useWhere":{"$and":[)"
         R"({"memberContact":{"$regex":"9876","$options":"i"}},{"memberType":"Customer"},)"
         R"({"status":1}]},"useMessage":"Type Data"})"},
        {"memberNameHelp", "Asha", "Asha.",
         R"({"textId":"memberName","useModel":"MemberInfo","useWhere":{"$and":[)"
         R"({"memberName":{"$regex":"asha\\.","$options":"i"}},{"memberType":"Customer"},)"
         R"({"status":1}]},"useMessage":"Type Data"})"},
        {"memberCityHelp", "Pu", "PUN",
         R"({"textId":"memberCity","useModel":"MemberInfo","useWhere":{"memberCity":)"
         R"({"$regex":"pun","$options":"i"}},"useMessage":"Type Data"})"},
    };
    server.answer("common/typeData", ScriptedAnswer::json(R"({"data":[]})"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        // Without this the previous box's request would already satisfy the wait for one request
        // below.
        server.clearRequests();
        box(c.box)->typed(QString::fromLatin1(c.shortText));
        EXPECT_TRUE(server.noRequestWithin(450ms));
        box(c.box)->typed(QString::fromLatin1(c.text));
        ASSERT_TRUE(server.waitForRequests(1));
        EXPECT_EQ(server.lastRequest().body, c.body);
    }
    EXPECT_TRUE(server.noRequestWithin(300ms, "common/getOne")) << "typing looks nothing up";
}

// A picked contact of exactly ten characters looks the member up 200 ms later; the member
// fills the seven fields once, and the fill's own change asks nothing more.
TEST_F(PartyLookupTest, APickedContactFillsThePartyOnce)
{
    server.answer("common/getOne", found(member("9876543210", "Asha Rao")));
    box("memberContactHelp")->pickSuggestion(QStringLiteral("9876543210"));
    // 120 ms lies inside the 200 ms delay, so a look-up sent straight from the pick would fail
    // here.
    EXPECT_TRUE(server.noRequestWithin(120ms));
    ASSERT_TRUE(server.waitForRequests(1));
    const RecordedRequest sent = server.lastRequest();
    EXPECT_EQ(sent.command, "common/getOne");
    EXPECT_EQ(sent.header("authorization"), "Bearer " + support::testToken().toStdString());
    // The picked text is searched as a name and as a contact alike, whichever box it came from.
    EXPECT_EQ(sent.body,
              R"({"useModel":"MemberInfo","useMessage":"Member Profile","useWhere":{"$and":[)"
              R"({"$or":[{"memberName":{"$regex":"9876543210","$options":"i"}},)"
              R"({"memberContact":{"$regex":"9876543210","$options":"i"}}]},)"
              R"({"memberType":"Customer"},{"status":1}]}})");
    ASSERT_TRUE(QTest::qWaitFor([this] { return party.isMemberFound(); }, 3000));
    EXPECT_EQ(text("memberNameHelp"), "Asha Rao");
    // The fill sets the box's value as well as its text, whereas typing changes the text alone.
    EXPECT_EQ(box("memberNameHelp")->value().toString(), "Asha Rao");
    EXPECT_EQ(text("memberEmail"), "asha@example.com");
    EXPECT_EQ(text("memberGst"), "27ABCDE1234F1Z5");
    EXPECT_EQ(text("memberAddress"), "12 MG Road");
    EXPECT_EQ(text("memberCityHelp"), "Pune");
    // The state is a choice, so the fill shows in its picked id, replacing the "Kerala" set at the
    // start.
    EXPECT_EQ(box("memberState")->pickedId(), "Maharashtra");
    EXPECT_TRUE(server.noRequestWithin(400ms)) << "the fill starts no second look-up";

    box("memberNameHelp")->pickSuggestion(QStringLiteral("Ravi Kumar"));
    EXPECT_TRUE(server.noRequestWithin(400ms)) << "a found member is kept for this form";
}

TEST_F(PartyLookupTest, OnlyATenCharacterContactOrAPickedNameIsLookedUp)
{
    server.answer("common/getOne", ScriptedAnswer::json(R"({"data":null})"));
    // Nine characters, one short of a contact that is looked up. The city pick starts no look-up
    // at all, and 450 ms is more than twice the delay.
    box("memberContactHelp")->pickSuggestion(QStringLiteral("987654321"));
    box("memberCityHelp")->pickSuggestion(QStringLiteral("Pune"));
    EXPECT_TRUE(server.noRequestWithin(450ms));
    box("memberNameHelp")->pickSuggestion(QStringLiteral("Asha"));
    ASSERT_TRUE(server.waitForRequests(1));
    EXPECT_NE(server.lastRequest().body.find(R"("$regex":"Asha")"), std::string::npos)
        << "the text goes unchanged, not lower-cased";
    QTest::qWait(200); // the empty answer comes in meanwhile
    EXPECT_FALSE(party.isMemberFound()) << "no member: nothing shown, still looking";
    EXPECT_EQ(text("memberAddress"), "");
}

// A member that only contains the text, or the answer to an older pick, fills nothing.
TEST_F(PartyLookupTest, OnlyAnExactMatchOfTheNewestPickFills)
{
    // The server matches by pattern, so it can return a member whose name merely contains the
    // picked text; the look-up has to compare the whole name itself.
    server.answerOnce("common/getOne", found(member("9876543210", "Ashanti Rao")));
    box("memberNameHelp")->pickSuggestion(QStringLiteral("Asha"));
    ASSERT_TRUE(server.waitForRequests(1));
    QTest::qWait(200);
    EXPECT_FALSE(party.isMemberFound()) << "\"Ashanti Rao\" is not \"Asha\"";

    // The older pick's member arrives after the newer pick found nobody: it is not used.
    server.clearRequests();
    // The answers are used in order: the first pick gets "Ravi" after 600 ms, the second gets
    // nobody at once. "Ravi" equals the first pick's text exactly, so only its age can keep it out
    // of the form.
    server.answerOnce("common/getOne", found(member("9000000001", "Ravi")).after(600ms));
    server.answerOnce("common/getOne", ScriptedAnswer::json(R"({"data":null})"));
    box("memberNameHelp")->pickSuggestion(QStringLiteral("Ravi"));
    ASSERT_TRUE(server.waitForRequests(1));
    // Picked only after the first request has arrived; an earlier pick could leave the server with
    // one request and mix up the two scripted answers.
    box("memberNameHelp")->pickSuggestion(QStringLiteral("Ravi Kumar"));
    ASSERT_TRUE(server.waitForRequests(2));
    // Counted from the second request, 900 ms outlasts the 600 ms the older answer is held back.
    QTest::qWait(900); // the older answer comes in meanwhile
    EXPECT_FALSE(party.isMemberFound());
    EXPECT_EQ(text("memberContactHelp"), "");

    // Case is ignored in the match.
    server.answerOnce("common/getOne", found(member("9000000002", "ravi kumar")));
    // The same text as the last pick is looked up again, because that pick found nobody.
    box("memberNameHelp")->pickSuggestion(QStringLiteral("Ravi Kumar"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return party.isMemberFound(); }, 3000));
    EXPECT_EQ(text("memberContactHelp"), "9000000002");
}

TEST_F(PartyLookupTest, TheSaveChecksReadTheTypedTexts)
{
    // A refusal of nullopt means that the texts may be saved.
    struct Case
    {
        const char *contact;
        const char *name;
        const char *city;
        std::optional<QString> refusal;
    };
    // Nine characters are refused as a contact and eleven are accepted. The word "null" counts as
    // a missing name, just as an empty city counts as missing.
    const Case cases[] = {
        {"987654321", "Asha", "Kochi", QStringLiteral("Invalid Contact Number : 987654321")},
        {"98765abcde", "null", "Kochi", QStringLiteral("Name is Missing")},
        {"9876543210", "Asha", "", QStringLiteral("City is Missing")},
        {"98765432101", "Asha", "Kochi", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.contact);
        box("memberContactHelp")->typed(QString::fromLatin1(c.contact));
        box("memberNameHelp")->typed(QString::fromLatin1(c.name));
        box("memberCityHelp")->typed(QString::fromLatin1(c.city));
        EXPECT_EQ(party.refusal(), c.refusal);
        EXPECT_EQ(party.texts().contact, QString::fromLatin1(c.contact));
    }
    // This is why the checks have to read the texts: a check on the values would see an empty
    // contact here.
    EXPECT_EQ(box("memberContactHelp")->value().toString(), "") << "typing sets no value";
}

TEST_F(PartyLookupTest, ANewFormForgetsTheFoundMember)
{
    server.answer("common/getOne", found(member("9876543210", "Asha Rao")));
    box("memberContactHelp")->pickSuggestion(QStringLiteral("9876543210"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return party.isMemberFound(); }, 3000));
    // The new form has only the contact box, so attaching must cope with the other boxes being
    // absent.
    FormModel next;
    next.add(PartyLookup::contactField(QStringLiteral("Barter")));
    party.attach(&next, QStringLiteral("Barter"));
    EXPECT_FALSE(party.isMemberFound());
    EXPECT_EQ(next.field(QStringLiteral("memberContactHelp"))->label(), "Barter Contact");
}

} // namespace
