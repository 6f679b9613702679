// The member form: its fields and start values, the contact rule by country, the City and
// Occupation look-ups, the age label and the bodies of its saves and delete.

#include "membersFixture.h"
#include "support/cartFlow.h"

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"
#include "app/modules/registerEnquiry/controllers/memberForm.h"

namespace {

// Tests the member form as opened from the tabs of the enquiry page, from its start values to the
// bodies it sends. Tabs 0, 1 and 2 list customers, vendors and barter members, and the shown tab
// decides the type a new member is saved with. A new member goes out through a command of its own,
// while an edit and a delete share the general update. A test usually loads a tab, opens the form,
// changes fields by their ids, queues an answer, presses a button and compares the request. Queued
// answers must be in place before the press.
class MemberFormTest : public MembersTest
{
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        page = std::make_unique<RegisterEnquiryController>();
    }
    void TearDown() override
    {
        // Must come before the base clean-up. As a member of the fixture the page would otherwise
        // live on until the fixture object is destroyed, after what it works with has been taken
        // down.
        page.reset();
        MembersTest::TearDown();
    }
    void showTab(int tabIndex, const std::vector<Json> &rows = {})
    {
        server.answerOnce("common/getAll", support::listAnswer(rows));
        page->selectTab(tabIndex);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(waitUntilLoaded(page.get(), tabIndex));
        // Drops the tab's own list request, so that later checks see only what the form sends.
        server.clearRequests();
    }
    // Gives the two values a new member can't be saved without: a ten-digit contact and a name.
    void fillNewMember()
    {
        openedField("memberContact")->setValue(QStringLiteral("9876543210"));
        openedField("memberName")->setValue(QStringLiteral("Asha Rao"));
    }

    std::unique_ptr<RegisterEnquiryController> page;
};

// What a new member's form sends untouched but for the contact and the name, in form order.
const std::string newValues =
    R"("memberContact":"9876543210","memberName":"Asha Rao","memberEmail":"",)"
    R"("memberAddress":"","memberCityHelp":"Pune","memberState":"Maharashtra",)"
    R"("memberCountry":"India","memberDob":"1990-01-01","memberAdditionalContact":"",)"
    R"("memberOccupationHelp":"","memberBloodGp":"NOT KNOWN","memberMarital":"NOT KNOWN",)"
    R"("memberAnniversary":"2024-06-15","memberQuery":"","isNotInterested":false,)"
    R"("memberOccupation":"","memberCity":"Pune")";

TEST_F(MemberFormTest, ANewMemberOfEachTabIsSavedWithItsType)
{
    // Each round pairs a tab with the type it saves and the title its form shows. The rest of the
    // body is the same for all three.
    for (const auto &[tabIndex, type, title] :
         {std::tuple{0, "Customer", "Customer Info"}, std::tuple{1, "Vendor", "Vendor Info"},
          std::tuple{2, "Barter", "Barter Info"}}) {
        showTab(tabIndex);
        page->openForm(QStringLiteral("NEW"));
        EXPECT_EQ(openedForm()["formTitle"].toString().toStdString(), title);
        EXPECT_EQ(openedForm()["formMode"].toString(), "NEW");
        fillNewMember();
        server.answerOnce("custom/saveNewMember",
                          ScriptedAnswer::fromJson({{"message", "Saved"}, {"data", {}}}));
        server.answerOnce("common/getAll", support::listAnswer({}));
        pressSave();
        const RecordedRequest sent = onlyRequestTo("custom/saveNewMember");
        EXPECT_EQ(sent.method, "POST");
        // The request carries the token of the signed-in staff member, me1.
        EXPECT_EQ(sent.header("authorization"),
                  "Bearer " + support::testToken("me1").toStdString());
        // Nothing of the list query is sent with a new member, and there is no "memberGst" key,
        // since an empty number is left out.
        EXPECT_EQ(sent.body,
                  std::string(R"({"skipMiddleWare":true,"profileImage":"","memberType":")") + type +
                      R"(",)" + newValues + "}");
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(banners.lines().back(), "success: Saved");
        EXPECT_EQ(pages->depth(), 0); // the form closed
        // The next round expects exactly one save request, so this round's must be gone.
        server.clearRequests();
    }
}

TEST_F(MemberFormTest, AnEditKeepsTheTabsTypeAndSendsAFilledGstNumberButNoEmptyOne)
{
    Json firm = member("b1", "City Exchange", "Barter");
    firm["memberGst"] = "27ABCDE1234F1Z5";
    firm["memberEmail"] = "";
    firm["profileImage"] = "firm.jpg";
    showTab(2, {firm});
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("b1"));
    // The look-up fields open with the stored city and occupation, so saving without touching them
    // keeps both.
    EXPECT_EQ(openedField("memberCityHelp")->text(), "Pune");
    EXPECT_EQ(openedField("memberOccupationHelp")->text(), "Teacher");
    EXPECT_EQ(page->photo()->firstImageName(), "firm.jpg");
    // "Married" is not one of the offered states: the pick shows nothing.
    EXPECT_EQ(openedField("memberMarital")->pickedId(), "");
    // Choosing index 2 sends "MARRIED". The stored spelling matches no option, so a state has to
    // be picked each time this record is opened.
    openedField("memberMarital")->chooseIndex(2);
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Info Updated"}, {"data", {}}}));
    server.answerOnce("common/getAll", support::listAnswer({firm}));
    pressSave();
    const RecordedRequest sent = onlyRequestTo("common/updateOne");
    EXPECT_EQ(sent.method, "PUT");
    // An edit names its record in "useUpdateWhere" ahead of the data and carries no list query,
    // unlike the delete. The type stays "Barter", from the tab.
    EXPECT_EQ(sent.body,
              R"({"useModel":"MemberInfo","useUpdateWhere":"b1","useMessage":"Info","useData":{)"
              R"("profileImage":"firm.jpg","memberType":"Barter","memberContact":"9876543210",)"
              R"("memberName":"City Exchange","memberEmail":"","memberGst":"27ABCDE1234F1Z5",)"
              R"("memberAddress":"12 MG Road","memberCityHelp":"Pune","memberState":"Maharashtra",)"
              R"("memberCountry":"India","memberDob":"1990-07-21","memberAdditionalContact":"",)"
              R"("memberOccupationHelp":"Teacher","memberBloodGp":"O+","memberMarital":"MARRIED",)"
              R"("memberAnniversary":"2015-02-14","memberQuery":"","isNotInterested":false,)"
              R"("memberOccupation":"Teacher","memberCity":"Pune"}})");
    ASSERT_TRUE(waitUntilIdle());

    // Cleared: no "memberGst" key at all; a cleared anniversary goes as today.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab3()->data()->count() == 1; }, 5000));
    server.clearRequests();
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("b1"));
    openedField("memberMarital")->chooseIndex(1);
    openedField("memberGst")->setValue(QString());
    openedField("memberAnniversary")->setValue(QString());
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Info Updated"}, {"data", {}}}));
    pressSave();
    // Only two keys matter in this second save, so the body is parsed and not compared as a whole.
    const Json data = onlyRequestTo("common/updateOne").json()["useData"];
    EXPECT_FALSE(data.contains("memberGst"));
    EXPECT_EQ(data["memberAnniversary"], "2024-06-15");
}

TEST_F(MemberFormTest, TheContactRuleFollowsTheShopsCountry)
{
    // With country code 91 the contact must have exactly ten digits: none, nine and eleven fail.
    // With 971 both an empty contact and a five-digit one pass.
    const struct
    {
        const char *countryCode;
        const char *contact;
        bool valid;
    } cases[] = {
        {"91", "", false},          {"91", "987654321", false}, {"91", "98765432101", false},
        {"91", "9876543210", true}, {"971", "", true},          {"971", "50123", true}};
    for (const auto &c : cases) {
        // The rule depends on the shop signed in, so each case signs in first and opens its form
        // afterwards.
        ASSERT_TRUE(signInShop(support::staffRecord("me1", "Me"), c.countryCode));
        page->openForm(QStringLiteral("NEW"));
        FormField *contact = openedField("memberContact");
        contact->setValue(QString::fromLatin1(c.contact));
        EXPECT_EQ(contact->validate(), c.valid) << c.countryCode << " " << c.contact;
        // An empty contact under 91 also reports "Invalid Number", not the message for a missing
        // value.
        EXPECT_EQ(contact->error(), c.valid ? "" : "Invalid Number") << c.contact;
        // The state is a searchable pick for 91 and free text elsewhere. The std::string is needed
        // because comparing two char pointers would compare addresses.
        EXPECT_EQ(openedField("memberState")->kindName(),
                  std::string(c.countryCode) == "91" ? "searchPick" : "text");
    }
}

TEST_F(MemberFormTest, TheCityLookUpAsksFromThreeLettersAndTheSaveReadsTheTypedText)
{
    page->openForm(QStringLiteral("NEW"));
    FormField *city = openedField("memberCityHelp");
    server.answer("common/typeData", support::suggestionsAnswer({"Pune", "Puri"}));
    // Two letters are below the limit, so nothing may be asked. The third letter below starts the
    // look-up.
    city->typed(QStringLiteral("PU"));
    EXPECT_TRUE(server.noRequestWithin(500ms, "common/typeData"));
    city->typed(QStringLiteral("PUn"));
    // The typed "PUn" is searched as "pun" with the option that ignores case, while the field
    // itself keeps the typed capitals, as the save below shows.
    EXPECT_EQ(
        onlyRequestTo("common/typeData").body,
        R"({"textId":"memberCity","useModel":"MemberInfo","useWhere":{"memberCity":{"$regex":"pun","$options":"i"}},"useMessage":"Type Data"})");
    ASSERT_TRUE(QTest::qWaitFor([&] { return city->suggestions().size() == 2; }, 5000));

    // Typed and not picked: the save sends the text as typed.
    fillNewMember();
    openedField("memberOccupationHelp")->typed(QStringLiteral("Farmer"));
    server.answerOnce("custom/saveNewMember",
                      ScriptedAnswer::fromJson({{"message", "Saved"}, {"data", {}}}));
    pressSave();
    Json body = onlyRequestTo("custom/saveNewMember").json();
    EXPECT_EQ(body["memberCity"], "PUn");
    EXPECT_EQ(body["memberOccupation"], "Farmer");
    ASSERT_TRUE(waitUntilIdle());

    // A picked suggestion is what is kept.
    server.clearRequests();
    page->openForm(QStringLiteral("NEW"));
    fillNewMember();
    openedField("memberCityHelp")->pickSuggestion(QStringLiteral("Puri"));
    server.answerOnce("custom/saveNewMember",
                      ScriptedAnswer::fromJson({{"message", "Saved"}, {"data", {}}}));
    pressSave();
    body = onlyRequestTo("custom/saveNewMember").json();
    EXPECT_EQ(body["memberCityHelp"], "Puri");
    // The stored "memberCity" is filled from the look-up field, so both keys hold the picked text.
    EXPECT_EQ(body["memberCity"], "Puri");
}

TEST_F(MemberFormTest, TheAgeLabelCountsWholeYearsMonthsAndDays)
{
    // Whole years are counted first, then whole months, then the days left. From 10 April 1990, 34
    // years and 2 months reach 10 June 2024, and 5 days remain. A month added to 31 January 2024
    // stops at 29 February, so 1 March is one day more. A birth date after today gives the plain
    // label without an age.
    const struct
    {
        QDate born;
        QDate today;
        const char *label;
    } cases[] = {
        {QDate(1990, 4, 10), QDate(2024, 6, 15),
         "Date Of Birth [Age : Years: 34, Months: 2, Days: 5]"},
        {QDate(2000, 2, 29), QDate(2024, 2, 28),
         "Date Of Birth [Age : Years: 23, Months: 11, Days: 30]"},
        {QDate(2024, 6, 15), QDate(2024, 6, 15),
         "Date Of Birth [Age : Years: 0, Months: 0, Days: 0]"},
        {QDate(2024, 1, 31), QDate(2024, 3, 1),
         "Date Of Birth [Age : Years: 0, Months: 1, Days: 1]"},
        {QDate(2024, 6, 16), QDate(2024, 6, 15), "Date Of Birth"},
    };
    // Today is passed in, so these results don't depend on the clock.
    for (const auto &c : cases)
        EXPECT_EQ(memberForm::ageLabel(c.born, c.today).toStdString(), c.label);

    page->openForm(QStringLiteral("NEW"));
    FormField *dob = openedField("memberDob");
    // The field already holds a start date, 1990-01-01, but the age appears only once a date is
    // picked.
    EXPECT_EQ(dob->label(), "Date Of Birth");
    dob->pickDate(QDate(1990, 4, 10));
    EXPECT_EQ(dob->label(), "Date Of Birth [Age : Years: 34, Months: 2, Days: 5]");
    // The page offers the same label as the field, and the two must stay in step.
    EXPECT_EQ(page->dobLabel(), dob->label());
    dob->pickDate(QDate(2024, 6, 20)); // after today: refused
    // The refused date leaves the earlier pick in place; it is neither cleared nor moved to today.
    EXPECT_EQ(dob->heldJson(), "1990-04-10");
    // Each opening starts again from the plain label.
    page->openForm(QStringLiteral("NEW"));
    EXPECT_EQ(page->dobLabel(), "Date Of Birth");
}

TEST_F(MemberFormTest, ADeleteSendsTheShownTabsLastQuery)
{
    showTab(2, {member("b1", "City Exchange", "Barter")});
    // The delete button belongs to the form, so the record has to be opened before it can be
    // deleted.
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("b1"));
    server.answerOnce("common/updateOne",
                      ScriptedAnswer::fromJson({{"message", "Deleted"}, {"data", {}}}));
    server.answerOnce("common/getAll", support::listAnswer({}));
    pressDelete();
    // The query of the shown tab goes along, with its type, limit and page. The record is only
    // marked with status 0, which the query's status 1 then leaves out.
    EXPECT_EQ(
        onlyRequestTo("common/updateOne").body,
        R"({"useModel":"MemberInfo","useMessage":"Barter Info","useWhere":{"$and":[{"memberType":"Barter"},{"status":1}]},"useLimit":25,"usePage":1,"useData":{"status":0},"useUpdateWhere":"b1","skipMiddleWare":true,"isDelete":true})");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(banners.lines().back(), "success: Deleted");
}

TEST_F(MemberFormTest, AFailedSaveKeepsTheFormOpenAndAnInvalidOneSendsNothing)
{
    page->openForm(QStringLiteral("NEW"));
    pressSave(); // no contact, no name
    EXPECT_TRUE(server.noRequestWithin(200ms, "custom/saveNewMember"));
    EXPECT_EQ(openedField("memberName")->error(), "This is Required");

    // The refused press left the form open, so the values go into that same form and the next
    // press can send them.
    fillNewMember();
    server.answerOnce("custom/saveNewMember", ScriptedAnswer::error(400, "Contact Exists"));
    pressSave();
    // Called for its check alone: exactly one save must have gone out, none from the first press.
    onlyRequestTo("custom/saveNewMember");
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(pages->depth(), 1);
    EXPECT_EQ(openedField("memberName")->text(), "Asha Rao");
}

TEST_F(MemberFormTest, ADuplicateContactRefusalShowsWholeAndKeepsTheForm)
{
    // The part up to the colon is dropped before the text is shown. The banner expected below
    // starts at "A Customer".
    const char *refusal = "ValidationError: A Customer With This Contact Already Exists";
    // A new member, then an existing one edited to that contact.
    for (const char *mode : {"NEW", "EDIT"}) {
        const bool editing = mode == std::string("EDIT");
        if (editing)
            showTab(0, {member("m2", "Arun Prakash")});
        page->openForm(QString::fromLatin1(mode), editing ? QStringLiteral("m2") : QString());
        // Taken after opening, because the form of the first round is still open in the second.
        // Comparing with a fixed depth of 1 would not work there.
        const int depth = pages->depth();
        fillNewMember();
        if (editing) // the fixture's marital state is not one offered
            openedField("memberMarital")->chooseIndex(2);
        const char *command = editing ? "common/updateOne" : "custom/saveNewMember";
        server.answerOnce(command, ScriptedAnswer::error(400, refusal));
        // The banners are compared as a whole list below, so older ones must go first. Exactly one
        // message may appear.
        banners.clear();
        pressSave();
        onlyRequestTo(command);
        ASSERT_TRUE(waitUntilIdle());
        EXPECT_EQ(banners.lines(),
                  std::vector<std::string>{"error: A Customer With This Contact Already Exists"})
            << mode;
        EXPECT_EQ(pages->depth(), depth) << mode << ": the form stays open";
        EXPECT_EQ(openedField("memberContact")->text(), "9876543210") << mode;
        EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll")) << mode << ": no reload";
        server.clearRequests();
    }
}

TEST_F(MemberFormTest, AMemberNoLongerListedOpensNothing)
{
    showTab(0, {member("m1", "Asha")});
    // Comparing this count before and after shows that no page was opened, not even one closed
    // again at once. The id "gone" is not among the loaded rows.
    const std::size_t opened = pages->opened.size();
    page->openForm(QStringLiteral("EDIT"), QStringLiteral("gone"));
    EXPECT_EQ(pages->opened.size(), opened);
}

} // namespace
