/*
 * Checks that a page of 300 records, read on workers in parts, ends up just as a plain sequential
 * read would leave it. The first half compares the two readers directly, on good lists and on
 * lists with refused records. The second half runs the whole page task against a controller and
 * its first tab, including a tab that is reset and a controller that is deleted while the task is
 * under way.
 */
#include "listsFixture.h"

#include "app/dataModels/staffInfo.h"
#include "app/lockedFiles/api/apiResult.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/listPage/recordListModel.h"

#include <QPointer>

namespace {

using Json = nlohmann::ordered_json;
using kovanta::records::StaffInfo;
using StaffList = RecordList<StaffInfo>;

// Long enough to be read on worker threads, in several parts of 128 records.
constexpr int longPage = 300;

Json staffDocs(int count)
{
    Json docs = Json::array();
    for (int i = 0; i < count; ++i)
        docs.push_back(staffRecord("s" + std::to_string(i), "Staff " + std::to_string(i)));
    return docs;
}

// Wraps the records as a list answer with no next page, which is why the tab must report no more
// data after the append.
Json answerOf(Json docs)
{
    return Json{{"message", "Staff Info"},
                {"data", {{"docs", std::move(docs)}, {"hasNextPage", false}}}};
}

// A long list read in parts gives what the one-by-one read gives: the same records in the
// same order, or the refusal of the first refused record in list order, whichever part it
// lies in.
struct PartsCase
{
    const char *name;
    std::vector<int> refused; // records whose staffName is missing
    int firstRefused;         // -1: none
};

class ReadInPartsTest : public ::testing::TestWithParam<PartsCase>
{};

TEST_P(ReadInPartsTest, GivesTheOneByOneRead)
{
    Json docs = staffDocs(longPage);
    // Without its staffName a record is refused, so the parameter decides which positions fail.
    for (int i : GetParam().refused)
        docs[std::size_t(i)].erase("staffName");
    const auto inParts = StaffList::readDocsInParallel(docs);
    const auto oneByOne = StaffList::readDocs(docs);

    // With nothing refused, records are compared one by one through their dumps, and the index is
    // printed on a mismatch. The early return keeps the error checks below for the refused cases.
    if (GetParam().firstRefused < 0) {
        ASSERT_TRUE(inParts);
        ASSERT_EQ(inParts->size(), std::size_t(longPage));
        for (std::size_t i = 0; i < inParts->size(); ++i)
            ASSERT_EQ((*inParts)[i].toJson().dump(), (*oneByOne)[i].toJson().dump()) << i;
        return;
    }
    ASSERT_FALSE(inParts);
    ASSERT_FALSE(oneByOne);
    // The index in the path must count from the start of the whole list: record 128 is the first
    // of its part but has to be named [128], not [0]. The closing bracket and dot keep [12] from
    // matching [127].
    EXPECT_TRUE(
        inParts.error().path.starts_with("[" + std::to_string(GetParam().firstRefused) + "]."))
        << inParts.error().path;
    EXPECT_EQ(inParts.error().describe(), oneByOne.error().describe());
}

// The 300 records fall into parts 0-127, 128-255 and 256-299, so 127 and 128 lie on either side of
// a seam. In the last case record 260 fails in the third part and record 5 in the first; the error
// must name 5, whichever part finishes sooner.
INSTANTIATE_TEST_SUITE_P(Cases, ReadInPartsTest,
                         ::testing::Values(PartsCase{"NoneRefused", {}, -1},
                                           PartsCase{"FirstRecord", {0}, 0},
                                           PartsCase{"LastOfThePart", {127}, 127},
                                           PartsCase{"FirstOfTheNextPart", {128}, 128},
                                           PartsCase{"LastRecord", {longPage - 1}, longPage - 1},
                                           PartsCase{"TwoInDifferentParts", {260, 5}, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

class LongPageTest : public ListsTest
{
protected:
    // Must stay declared before tab, which is initialised from it.
    FixtureStaffController page;
    ListTab *tab = page.tab1();
    const Json docs = staffDocs(longPage);
};

TEST_F(LongPageTest, IsAppendedWholeWithEachRecordAsSent)
{
    // The outer optional tells that the task finished, the bool inside it whether the page was
    // appended.
    const std::optional<bool> appended = waitForTask(preparePageData(
        QPointer<ListPageController>(&page), 0, ApiResult::success(answerOf(docs))));

    ASSERT_TRUE(appended);
    EXPECT_TRUE(*appended);
    ASSERT_EQ(tab->data()->count(), longPage);
    EXPECT_EQ(tab->data()->get(150).value("staffName"), "Staff 150");
    EXPECT_EQ(tab->data()->recordJson(longPage - 1).dump(), docs[longPage - 1].dump());
    EXPECT_EQ(tab->data()->indexOfId(QStringLiteral("s299")), longPage - 1);
    EXPECT_FALSE(tab->moreData());
}

// The page is read on a worker; a reset meanwhile (a new search, say) must not see the old
// page's rows appear after it.
TEST_F(LongPageTest, APageReadWhileItsTabIsResetIsDropped)
{
    // A QCoro task starts when it is called, so the read is already under way when the next line
    // resets the tab. Waiting for it before the reset would test an ordinary append instead.
    QCoro::Task<bool> reading =
        preparePageData(QPointer<ListPageController>(&page), 0, ApiResult::success(answerOf(docs)));
    preparePageVariables(page, 0);
    const std::optional<bool> appended = waitForTask(std::move(reading));

    ASSERT_TRUE(appended);
    EXPECT_FALSE(*appended);
    EXPECT_EQ(tab->data()->count(), 0);
}

TEST_F(LongPageTest, APageReadForAControllerThatIsGoneIsDropped)
{
    auto *shortLived = new FixtureStaffController;
    // The QPointer turns null when the controller is deleted, which lets the task notice the loss
    // after its read; a plain pointer would dangle.
    QCoro::Task<bool> reading = preparePageData(QPointer<ListPageController>(shortLived), 0,
                                                ApiResult::success(answerOf(docs)));
    delete shortLived;
    const std::optional<bool> appended = waitForTask(std::move(reading));

    ASSERT_TRUE(appended);
    EXPECT_FALSE(*appended);
}

} // namespace
