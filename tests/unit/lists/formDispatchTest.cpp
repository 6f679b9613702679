/*
 * Drives the fixture staff page through its form cycle: a form is opened for the selected tab,
 * filled from the listed record, validated, and handed to that tab's save. The page notes which
 * form and save handlers ran in formCalls and saved, while the scripted server, pages and banners
 * show what left the page. SetUp loads one staff record, so "s1" can be edited by the tests that
 * follow. The remaining cases check button state changes and the picker's matching functions,
 * which need no page.
 */
#include "listsFixture.h"

#include "app/lockedFiles/forms/buttonState.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formValidation.h"
#include "app/lockedFiles/forms/searchablePicker.h"

namespace {

class FormDispatchTest : public ListsTest
{
protected:
    void SetUp() override
    {
        ListsTest::SetUp();
        // This stays the answer for later list requests too; a test that needs another one puts
        // answerOnce in front of it.
        server.answer("common/getAll", listAnswer({staffRecord("s1", "Asha")}, false));
        page.start();
        // A failed assertion in SetUp keeps the test body from running, so no test works on a half
        // loaded list.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !page.tab1()->isLoading(); }, 5000));
    }
    FixtureStaffController page;
};

TEST_F(FormDispatchTest, EditOnTheSecondTabRunsItsFormAfterTheReferenceWasReset)
{
    server.answerOnce("common/getAll", listAnswer({support::levelRecord("a1", "Admin", 2)}));
    page.fetchDataTab2(QStringLiteral("init"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab2()->data()->count() == 1; }, 5000));
    // The leftover "old" must not reach the form. The handler sees "ref=0", so the reset comes
    // before the call, and the reference is "a1" once the form has run.
    page.setFormEditReference(QStringLiteral("old"));
    page.setSelectedTab(1);
    prepareInputForm(page, QStringLiteral("EDIT"), QStringLiteral("a1"));
    EXPECT_EQ(page.formCalls, QStringList{"myFormTab2 EDIT a1 ref=0"});
    EXPECT_EQ(page.formEditReference(), "a1");
}

TEST_F(FormDispatchTest, EditFormIsFilledFromTheLoadedRecordAndTitledEdit)
{
    page.openForm(QStringLiteral("EDIT"), QStringLiteral("s1"));
    ASSERT_EQ(pages->opened.size(), 1u);
    const QVariantMap &arguments = pages->opened.front();
    EXPECT_EQ(arguments.value("formTitle"), "Staff Info");
    EXPECT_EQ(arguments.value("formMode"), "EDIT");
    EXPECT_EQ(arguments.value("showDelete"), true);
    ASSERT_NE(page.currentForm(), nullptr);
    EXPECT_EQ(page.currentForm()->field("staffName")->value(), "Asha");
    EXPECT_EQ(page.currentForm()->field("staffContact")->value(), "9876543210");
}

// The id is looked up among the loaded rows. Without a match no page or form model is made, and
// the reference stays at "0".
TEST_F(FormDispatchTest, ARecordNoLongerListedOpensNothing)
{
    page.openForm(QStringLiteral("EDIT"), QStringLiteral("gone"));
    EXPECT_TRUE(pages->opened.empty());
    EXPECT_EQ(page.currentForm(), nullptr);
    EXPECT_EQ(page.formEditReference(), "0");
}

TEST_F(FormDispatchTest, InvalidFormRunsNoSaveAndShowsEachMessage)
{
    page.openForm(QStringLiteral("NEW"));
    // Two blanks count as no value, so the required rule is the one that answers here.
    page.currentForm()->field("staffName")->setValue(QStringLiteral("  "));
    // Five digits fail the contact rule, while the ten digits used in the other tests pass it.
    // Both fields get their message in one validation.
    page.currentForm()->field("staffContact")->setValue(QStringLiteral("98765"));
    innerPageValidation(page);
    EXPECT_TRUE(page.saved.isEmpty());
    EXPECT_EQ(page.currentForm()->field("staffName")->error(), "This is Required");
    EXPECT_EQ(page.currentForm()->field("staffContact")->error(), "Invalid Contact");
}

TEST_F(FormDispatchTest, ValidNewFormSavesOnceWithValuesInFieldOrder)
{
    // The 100 ms delay keeps the first save under way while the second press arrives; with an
    // instant answer the double press might not overlap it.
    server.answer("common/insertOne",
                  ScriptedAnswer::json(R"({"message":"Staff Saved"})").after(100ms));
    page.openForm(QStringLiteral("NEW"));
    // Contact is set before name on purpose: the body still has staffName first, so the order
    // comes from the form's fields and not from the typing.
    page.currentForm()->field("staffContact")->setValue(QStringLiteral("9876543210"));
    page.currentForm()->field("staffName")->setValue(QStringLiteral("Ravi"));
    innerPageValidation(page);
    innerPageValidation(page); // a double press
    ASSERT_TRUE(server.waitForRequests(1));
    ASSERT_TRUE(QTest::qWaitFor([this] { return pages->closed == 1; }, 5000));
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/insertOne"));
    const auto saves = server.requestsTo("common/insertOne");
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves.front().body, R"({"useModel":"AdminStaff","useData":{"staffName":"Ravi",)"
                                  R"("staffContact":"9876543210"},"useMessage":"Staff Info"})");
    EXPECT_EQ(banners.shown().back(), (Banner{"success", "Staff Saved"}));
}

TEST_F(FormDispatchTest, SecondTabSelectedRunsSaveFormData2)
{
    page.setSelectedTab(1);
    page.openForm(QStringLiteral("NEW"));
    page.currentForm()->field("staffName")->setValue(QStringLiteral("Ravi"));
    page.currentForm()->field("staffContact")->setValue(QStringLiteral("9876543210"));
    innerPageValidation(page);
    // Read straight after validation without waiting, so the handler has to be started before
    // innerPageValidation returns. Tab index 1 leads to the second handler.
    EXPECT_EQ(page.saved, QStringList{"saveFormData2"});
}

struct StateCase
{
    const char *name;
    QString asked;
    QString result;
};

class ButtonStateTest : public ListsTest, public ::testing::WithParamInterface<StateCase>
{};

TEST_P(ButtonStateTest, OnlyTheFourNamesChangeTheState)
{
    // Starting from "success" makes an ignored name visible: "Loading" with a capital leaves
    // "success" standing, where a match would have changed it.
    global->setButtonState(QStringLiteral("success"));
    prepareButtonState(GetParam().asked);
    EXPECT_EQ(global->buttonState(), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(States, ButtonStateTest,
                         ::testing::Values(StateCase{"Loading", "loading", "loading"},
                                           StateCase{"Idle", "idle", "idle"},
                                           StateCase{"Fail", "fail", "fail"},
                                           StateCase{"Success", "success", "success"},
                                           StateCase{"Capital", "Loading", "success"},
                                           StateCase{"Other", "busy", "success"}),
                         [](const auto &info) { return std::string(info.param.name); });

// The failure sets "fail" at once and leaves a timed return to "idle" behind. Setting "loading"
// after 500 ms does not cancel that return, so "idle" still follows within the next 2.5 s.
TEST_F(ListsTest, FailedSaveShowsFailThenIdleEvenOverALaterState)
{
    apiFailButtonWork(QStringLiteral("Save"));
    EXPECT_EQ(global->buttonState(), "fail");
    QTest::qWait(500);
    prepareButtonState(QStringLiteral("loading"));
    EXPECT_EQ(global->buttonState(), "loading");
    EXPECT_TRUE(QTest::qWaitFor([this] { return global->buttonState() == "idle"; }, 2500));
}

TEST_F(ListsTest, OtherKindsOfFailureLeaveTheButton)
{
    apiFailButtonWork(QStringLiteral("Delete"));
    EXPECT_EQ(global->buttonState(), "idle");
}

TEST(SearchablePickerTest, FilterMatchesTheLowerCaseSearchValue)
{
    // The typed "GALAXY" is lowered to "galaxy" and found in the second member, since the third
    // holds only "Galaxy". The stored text is not lowered, so "s" misses "SAMSUNG". The basic
    // filter ignores case on both sides.
    const SearchableDropDown entry{"1", "samsung galaxy", "Galaxy", ""};
    EXPECT_TRUE(searchFilter(entry, QStringLiteral("GALAXY")));
    const SearchableDropDown stored{"2", "SAMSUNG", "Samsung", ""};
    EXPECT_FALSE(searchFilter(stored, QStringLiteral("S"))) << "capitals stored are not matched";
    EXPECT_TRUE(searchFilterBasic(QStringLiteral("Tamil Nadu"), QStringLiteral("NADU")));
}

// Entries are equal when their ids are, whatever the other members hold. Two absent entries are
// equal, one absent and one present are not. The basic compare is exact, case included.
TEST(SearchablePickerTest, SameIdIsTheSameEntry)
{
    EXPECT_TRUE(searchCompare(SearchableDropDown{"1", "a", "A", ""},
                              SearchableDropDown{"1", "b", "B", "x"}));
    EXPECT_FALSE(searchCompare(SearchableDropDown{"1", "a", "A", ""}, std::nullopt));
    EXPECT_TRUE(searchCompare(std::nullopt, std::nullopt));
    EXPECT_FALSE(searchCompareBasic(QStringLiteral("Goa"), QStringLiteral("goa")));
}

} // namespace
