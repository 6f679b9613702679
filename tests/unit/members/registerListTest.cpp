// The register's lists: one query shape per tab, the search over five fields, drawers that
// only reload, and the profile opened from a customer's row.

#include "membersFixture.h"

#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/forms/formModel.h"

namespace {

class RegisterListTest : public MembersTest
{
protected:
    void SetUp() override
    {
        MembersTest::SetUp();
        // Made after the base SetUp, so the session and the fixed clock are in place, and
        // destroyed before the base TearDown undoes them.
        page = std::make_unique<RegisterEnquiryController>();
    }
    void TearDown() override
    {
        page.reset();
        MembersTest::TearDown();
    }
    // Shows a tab (its first page answered) and gives the body it sent.
    std::string loadTab(int tabIndex, const std::vector<Json> &rows = {})
    {
        // Clearing first matters because onlyRequestTo expects a single request; with older ones
        // in the log the returned body would not be certain to be this tab's.
        server.clearRequests();
        server.answerOnce("common/getAll", support::listAnswer(rows));
        page->selectTab(tabIndex);
        EXPECT_TRUE(waitUntilLoaded(page.get(), tabIndex));
        return onlyRequestTo("common/getAll").body;
    }

    std::unique_ptr<RegisterEnquiryController> page;
};

TEST_F(RegisterListTest, EachTabAsksForLiveMembersOfItsTypeWithoutSort)
{
    const struct
    {
        int tab;
        const char *type;
        const char *message;
    } cases[] = {{0, "Customer", "Customer Info"},
                 {1, "Vendor", "Vendor Info"},
                 {2, "Barter", "Barter Info"}};
    for (const auto &c : cases) {
        // The body is compared as text, so the order of keys counts as well as their values, and
        // an added sort key would fail the test.
        EXPECT_EQ(loadTab(c.tab), std::string(R"({"useModel":"MemberInfo","useMessage":")") +
                                      c.message + R"(","useWhere":{"$and":[{"memberType":")" +
                                      c.type + R"("},{"status":1}]},"useLimit":25,"usePage":1})")
            << c.type;
        EXPECT_EQ(page->tab(c.tab)->title(), QString::fromLatin1(c.type));
    }
}

TEST_F(RegisterListTest, SearchMatchesFiveFieldsWithTheTextEscaped)
{
    loadTab(1);
    server.clearRequests();
    server.answerOnce("common/getAll", support::listAnswer({}));
    // Editing hands over the text and submitting asks for the list; the two calls together may
    // send just one request.
    page->searchEdited(1, QStringLiteral("Ra.j"));
    page->searchSubmitted(1);
    // Inside JSON the backslash is doubled, so the pattern is Ra\.j and its dot matches a real dot
    // only. The "i" option ignores case.
    const std::string r = R"({"$regex":"Ra\\.j","$options":"i"})";
    EXPECT_EQ(
        onlyRequestTo("common/getAll").body,
        R"({"useModel":"MemberInfo","useMessage":"Vendor Info","useWhere":{"$and":[{"$or":[{"memberContact":)" +
            r + R"(},{"memberName":)" + r + R"(},{"memberAdditionalContact":)" + r +
            R"(},{"memberEmail":)" + r + R"(},{"memberAddress":)" + r +
            R"(}]},{"memberType":"Vendor"},{"status":1}]},"useLimit":25,"usePage":1})");
}

TEST_F(RegisterListTest, DrawerChoicesAreKeptAndReloadWithTheSameQuery)
{
    // This body is the yardstick: both drawer changes below must send exactly the same text.
    const std::string first = loadTab(0, {member("m1", "Asha")});
    server.clearRequests();
    server.answerOnce("common/getAll", support::listAnswer({member("m1", "Asha")}));
    FormField *showData = page->customerFilters()->field(QStringLiteral("filter1DateType"));
    FormField *range = page->customerFilters()->field(QStringLiteral("date_range_1"));
    // The range field stays hidden until "Date-Range" is picked at index 1.
    EXPECT_FALSE(range->shown());
    showData->chooseIndex(1);
    EXPECT_EQ(page->filter1DateType(), "Date-Range");
    EXPECT_TRUE(range->shown());
    EXPECT_EQ(onlyRequestTo("common/getAll").body, first);
    // The reload must end before the log is cleared, or it could mix with the one the dates start.
    ASSERT_TRUE(waitUntilLoaded(page.get()));

    server.clearRequests();
    server.answerOnce("common/getAll", support::listAnswer({}));
    // Picking both ends of the range leads to one reload, not one per date.
    range->pickRangeStart(QDate(2024, 6, 1));
    range->pickRangeEnd(QDate(2024, 6, 10));
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->filter1ToDate() == "2024-06-10"; }, 2000));
    EXPECT_EQ(page->filter1FromDate(), "2024-06-01");
    EXPECT_EQ(onlyRequestTo("common/getAll").body, first);

    // The vendor drawer's "Enquiry Type" reloads the vendor list the same way.
    const std::string vendors = loadTab(1);
    server.clearRequests();
    server.answerOnce("common/getAll", support::listAnswer({}));
    page->vendorFilters()->field(QStringLiteral("filter2EnquiryType"))->chooseIndex(1);
    EXPECT_EQ(page->filter2EnquiryType(), "Follow-Ups");
    EXPECT_EQ(onlyRequestTo("common/getAll").body, vendors);
}

TEST_F(RegisterListTest, OnlyACustomerRowOpensTheProfileWithItsRecord)
{
    // The row's record travels to the profile as JSON text, so the whole record, key order
    // included, has to come through unchanged.
    const Json asha = member("m1", "Asha");
    loadTab(0, {asha});
    const QVariantMap arguments = page->profileArguments(0);
    EXPECT_EQ(arguments.value(QStringLiteral("member")).toString().toStdString(), asha.dump());
    EXPECT_TRUE(page->profileArguments(1).isEmpty()); // past the rows

    // Row 0 now means the vendor row, as recordId shows. The shown tab decides, so the same index
    // that opened a profile before gives no arguments here.
    loadTab(1, {member("v1", "Metro", "Vendor")});
    EXPECT_TRUE(page->profileArguments(0).isEmpty());
    EXPECT_EQ(page->recordId(0), "v1");
}

TEST_F(RegisterListTest, ALaterPageFollowsTheServersPageNumber)
{
    server.clearRequests();
    // The answer names page 2 as the next one; the scroll below must ask for that number.
    server.answerOnce("common/getAll", support::listAnswer({member("m1", "Asha")}, true, 2));
    page->onReady();
    ASSERT_TRUE(waitUntilLoaded(page.get()));
    server.clearRequests();
    server.answerOnce("common/getAll", support::listAnswer({member("m2", "Ravi")}));
    page->fetchDataTab1(QStringLiteral("scroll"));
    EXPECT_EQ(onlyRequestTo("common/getAll").json()["usePage"], 2);
    ASSERT_TRUE(waitUntilLoaded(page.get()));
    // A scrolled page is added to the rows already there, 1 + 1 = 2, and does not replace them.
    EXPECT_EQ(page->tab1()->data()->count(), 2);
    server.clearRequests();
    // The second answer announced no further page, so another scroll has nothing to ask for.
    page->fetchDataTab1(QStringLiteral("scroll"));
    EXPECT_TRUE(server.noRequestWithin(200ms, "common/getAll"));
}

} // namespace
