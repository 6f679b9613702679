// A list answer read from its text: each record is read straight from its element's text and
// keeps that JSON as compact text, parsed again only when asked for; a tab may show the rows
// of another.
#include "listsFixture.h"

#include "app/dataModels/staffInfo.h"
#include "app/lockedFiles/forms/formField.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"

#include <QAbstractItemModelTester>

namespace {

using Json = nlohmann::ordered_json;
using kovanta::records::StaffInfo;

// A staff list answer as the server wrote it, its elements given as texts.
ScriptedAnswer answerOfTexts(const std::vector<std::string> &elements)
{
    std::string docs;
    for (const std::string &element : elements)
        docs += (docs.empty() ? "" : ",") + element;
    return ScriptedAnswer::json(R"({"message":"Staff Info","data":{"docs":[)" + docs +
                                R"(],"hasNextPage":false}})");
}

struct TextCase
{
    const char *name;
    std::string element; // the text of record "s9"
};

class AnswerTextTest : public ListsTest, public ::testing::WithParamInterface<TextCase>
{
protected:
    FixtureStaffController page;
};

// What goes back to the server is the record as it was written, whatever its blanks, escapes
// and numbers: the kept text parses to the element's own value, and it holds no blanks.
TEST_P(AnswerTextTest, EachRecordKeepsItsElement)
{
    const std::string other = staffRecord("s1", "Asha").dump();
    server.answerOnce("common/getAll", answerOfTexts({other, GetParam().element}));
    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab1()->data()->count() == 2; }, 5000));
    RecordListModel *rows = page.tab1()->data();
    const Json sent = Json::parse(GetParam().element);
    EXPECT_EQ(rows->recordJson(1), sent);
    EXPECT_EQ(rows->recordJson(1).dump(), sent.dump()) << "key order and numbers as written";
    EXPECT_EQ(rows->recordJson(0).dump(), other);
    EXPECT_EQ(rows->indexOfId(QStringLiteral("s9")), 1);
    EXPECT_EQ(rows->get(1).value(QStringLiteral("staffName")).toString().toStdString(),
              sent["staffName"].get<std::string>());
    page.openForm(QStringLiteral("EDIT"), QStringLiteral("s9"));
    ASSERT_NE(page.currentForm(), nullptr);
    EXPECT_EQ(page.currentForm()->field("staffName")->value().toString().toStdString(),
              sent["staffName"].get<std::string>());
}

Json mira()
{
    return staffRecord("s9", "Mira");
}

Json withKey(Json record, const char *key, Json value)
{
    record[key] = std::move(value);
    return record;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AnswerTextTest,
    ::testing::Values(
        TextCase{"Compact", mira().dump()}, TextCase{"PrettyPrinted", mira().dump(2)},
        TextCase{"BlanksAndEscapesInsideTexts",
                 withKey(mira(), "staffName", "Mi \"ra\"\t\\  \u00e9 \\u").dump(-1, ' ', true)},
        TextCase{"RealNumbersAndUnknownKeys",
                 R"({"branch": 1100.0, "rank": 1e2, )" + mira().dump().substr(1)}),
    [](const auto &info) { return std::string(info.param.name); });

class LongTextAnswerTest : public ListsTest
{
protected:
    // Enough records to be read aside in many parts.
    static std::vector<std::string> elements(int count)
    {
        std::vector<std::string> texts;
        for (int i = 0; i < count; ++i)
            texts.push_back(
                staffRecord("s" + std::to_string(i), "Staff " + std::to_string(i)).dump());
        return texts;
    }
    FixtureStaffController page;
};

// A long answer keeps every record in order; one element that is no JSON, or one record the
// reader refuses, anywhere in it refuses the page as a whole: the rows before stay, one banner.
TEST_F(LongTextAnswerTest, IsReadWholeOrNotAtAll)
{
    server.answerOnce("common/getAll", answerOfTexts(elements(300)));
    page.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return page.tab1()->data()->count() == 300; }, 5000));
    RecordListModel *rows = page.tab1()->data();
    EXPECT_EQ(rows->get(257).value(QStringLiteral("staffName")), "Staff 257");
    EXPECT_EQ(rows->indexOfId(QStringLiteral("s299")), 299);
    EXPECT_EQ(rows->recordJson(131).dump(), staffRecord("s131", "Staff 131").dump());

    struct Broken
    {
        const char *name;
        int index;
        std::string text;
    };
    const std::vector<Broken> broken = {
        {"no JSON", 150, R"({"_id":"s150","staffName":"x",})"},
        {"refused", 200, withKey(staffRecord("s200", "x"), "staffName", 5).dump()},
    };
    for (const Broken &b : broken) {
        SCOPED_TRACE(b.name);
        std::vector<std::string> texts = elements(260);
        texts[std::size_t(b.index)] = b.text;
        banners.clear();
        server.answerOnce("common/getAll", answerOfTexts(texts));
        page.reload(0, QStringLiteral("Server"));
        ASSERT_TRUE(waitUntilIdle(page.tab1()));
        EXPECT_EQ(rows->count(), 300) << "the rows of before";
        EXPECT_TRUE(page.tab1()->loadFailed());
        EXPECT_EQ(banners.lines(),
                  std::vector<std::string>{"error: Could not read the server's answer"});
    }
}

// Two tabs on one list of rows, as a page that shows the same records two ways.
class SharedRowsPage : public ListPageController
{
public:
    SharedRowsPage()
    {
        addTab<StaffInfo>({.title = QStringLiteral("Staff"),
                           .model = "AdminStaff",
                           .message = "Staff Info",
                           .searchFields = {QStringLiteral("staffName")}});
        addTabSharingRows({.title = QStringLiteral("Staff Cards"),
                           .model = "AdminStaff",
                           .message = "Staff Info",
                           .searchFields = {QStringLiteral("staffName")}},
                          0);
    }
    const RecordList<StaffInfo> *rowsOf(int tabIndex) const
    {
        return recordsOf<StaffInfo>(tabIndex);
    }
};

// Filling or emptying either tab does it for both; each record is kept once.
TEST_F(ListsTest, ATabSharingRowsShowsTheSameRecords)
{
    SharedRowsPage page;
    QAbstractItemModelTester tester(page.tab(1)->data(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(page.tab(0)->data(), page.tab(1)->data());
    server.answerOnce("common/getAll",
                      listAnswer({staffRecord("s1", "Asha"), staffRecord("s2", "Ravi")}));
    resetThenFetchNewData(page, 0, QStringLiteral("init"));
    ASSERT_TRUE(waitUntilIdle(page.tab(0)));
    ASSERT_EQ(page.tab(1)->data()->count(), 2);
    EXPECT_EQ(&page.rowsOf(1)->records()[1], &page.rowsOf(0)->records()[1]);
    EXPECT_EQ(page.tab(1)->data()->get(1).value(QStringLiteral("staffName")), "Ravi");
    EXPECT_EQ(page.tab(1)->title(), "Staff Cards");

    // The second tab's own reload replaces the rows of both, in one step.
    server.answerOnce("common/getAll", listAnswer({staffRecord("s7", "Zoya")}));
    resetThenFetchNewData(page, 1, QStringLiteral("topTabBar"));
    ASSERT_TRUE(waitUntilIdle(page.tab(1)));
    ASSERT_EQ(page.tab(0)->data()->count(), 1);
    EXPECT_EQ(page.rowsOf(0)->records().front().staffName, "Zoya");
}

} // namespace
