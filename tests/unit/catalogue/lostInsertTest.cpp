#include "catalogueFixture.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/utils/appClock.h"
#include "app/modules/financePayment/controllers/financePaymentController.h"

namespace {

// The finance company list as the page sent it, and the new company the form adds.
const std::string listHead = R"j({"useModel":"SingleValue","useSort":"valueName",)j"
                             R"j("useMessage":"Finance Company Info",)j";
const std::string insertBody =
    listHead + R"j("useWhere":{"$and":[{"valueType":"finance"},{"status":1}]},"useLimit":1000,)j"
               R"j("usePage":1,"useData":{"profileImage":"","valueType":"finance",)j"
               R"j("valueName":"ZZ Finance","remarks":""}})j";
// The read-back: the list query narrowed to the record's plain fields among live records.
const std::string readBackBody =
    listHead + R"j("useWhere":{"$and":[{"valueType":"finance"},{"valueName":"ZZ Finance"},)j"
               R"j({"status":1}]},"useLimit":1000,"usePage":1})j";

// A record id made that many seconds from now, as the server makes them.
std::string recordIdFrom(qint64 secondsFromNow)
{
    const qint64 made = AppClock::now().toSecsSinceEpoch() + secondsFromNow;
    return QStringLiteral("%1").arg(made, 8, 16, QLatin1Char('0')).toStdString() +
           "0000000000000abc";
}

enum class ReadBack { stored, storedLongAgo, absent, lost };
enum class Lost { closedConnection, timedOut };

struct LostCase
{
    const char *name;
    Lost lost;
    ReadBack readBack;
    std::vector<std::string> secondPress; // commands sent by the second press, in order
    std::vector<std::string> banners;     // shown after the second press
    bool closes;
};

class LostInsertTest : public CatalogueTest, public ::testing::WithParamInterface<LostCase>
{
protected:
    void TearDown() override
    {
        BasicApiProvider::setRequestDeadline(std::chrono::seconds(60));
        CatalogueTest::TearDown();
    }
};

// Finance & Methods, Add New, "ZZ Finance", Save while the answer does not arrive: the form
// stays open. The second press reads the record back first: found (made since), the form
// closes with its success message and nothing is sent again; not found, or found but older
// than the lost save (a record the shop had already), it is sent once more; no answer to the
// read-back, nothing is sent while it cannot be told.
TEST_P(LostInsertTest, ASecondPressNeverStoresTheRecordTwice)
{
    const LostCase &c = GetParam();
    signInWith(sample.lists());
    make<FinancePaymentController>();
    server.answerOnce("common/getAll", listAnswer({sample.bajaj}));
    page->onReady();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->tab(0)->data()->count() == 1; }, 5000));
    server.clearRequests();
    server.answer("common/getAll", listAnswer({sample.bajaj}));

    if (c.lost == Lost::timedOut) {
        BasicApiProvider::setRequestDeadline(200ms);
        server.answerOnce("common/insertOne",
                          ScriptedAnswer::fromJson({{"message", "late"}}).after(2s));
    } else {
        server.answerOnce("common/insertOne", ScriptedAnswer::closeConnection());
    }
    page->openForm(QStringLiteral("NEW"));
    openedField("valueName")->setValue(QStringLiteral("ZZ Finance"));
    pressSave();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !banners.lines().empty(); }, 5000));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_EQ(banners.lines(), std::vector<std::string>{"error: Server Not Available!"});
    EXPECT_EQ(pages->closed, 0) << "the form stays open with its values";
    EXPECT_EQ(server.commands(), std::vector<std::string>{"common/insertOne"});
    BasicApiProvider::setRequestDeadline(std::chrono::seconds(60));
    server.clearRequests();
    banners.clear();

    const Json stored = namedValueRecord(c.readBack == ReadBack::storedLongAgo ? recordIdFrom(-3600)
                                                                               : recordIdFrom(0),
                                         "finance", "ZZ Finance");
    switch (c.readBack) {
    case ReadBack::stored:
    case ReadBack::storedLongAgo:
        server.answerOnce("common/getAll", listAnswer({stored}));
        break;
    case ReadBack::absent:
        server.answerOnce("common/getAll", listAnswer({}));
        break;
    case ReadBack::lost:
        server.answerOnce("common/getAll", ScriptedAnswer::closeConnection());
        break;
    }
    server.answer("common/insertOne",
                  ScriptedAnswer::fromJson({{"message", "Finance Company Info Saved"}}));
    pressSave();
    ASSERT_TRUE(server.waitForRequests(c.secondPress.size()));
    ASSERT_TRUE(waitUntilIdle());
    EXPECT_TRUE(server.noRequestWithin(300ms));
    EXPECT_EQ(server.commands(), c.secondPress);
    const std::vector<RecordedRequest> sent = server.requests();
    EXPECT_EQ(sent.front().body, readBackBody);
    EXPECT_EQ(sent.front().method, "POST");
    EXPECT_EQ(sent.front().header("authorization"),
              "Bearer " + support::testToken("me1").toStdString());
    for (const RecordedRequest &insert : server.requestsTo("common/insertOne"))
        EXPECT_EQ(insert.body, insertBody);
    EXPECT_EQ(banners.lines(), c.banners);
    EXPECT_EQ(pages->closed, c.closes ? 1 : 0);

    if (c.readBack == ReadBack::lost)
        return;
    // Heard from the server: the next add of the tab is sent straight away.
    server.clearRequests();
    page->openForm(QStringLiteral("NEW"));
    openedField("valueName")->setValue(QStringLiteral("YY Finance"));
    pressSave();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"common/insertOne", "common/getAll"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LostInsertTest,
    ::testing::Values(LostCase{"StoredAfterAClosedConnection",
                               Lost::closedConnection,
                               ReadBack::stored,
                               {"common/getAll", "common/getAll"},
                               {"success: Finance Company Info Saved Successfully"},
                               true},
                      LostCase{"StoredAfterATimeOut",
                               Lost::timedOut,
                               ReadBack::stored,
                               {"common/getAll", "common/getAll"},
                               {"success: Finance Company Info Saved Successfully"},
                               true},
                      LostCase{"NotStored",
                               Lost::closedConnection,
                               ReadBack::absent,
                               {"common/getAll", "common/insertOne", "common/getAll"},
                               {"success: Finance Company Info Saved"},
                               true},
                      LostCase{"OnlyAnOlderEqualRecord",
                               Lost::closedConnection,
                               ReadBack::storedLongAgo,
                               {"common/getAll", "common/insertOne", "common/getAll"},
                               {"success: Finance Company Info Saved"},
                               true},
                      LostCase{"ReadBackLostToo",
                               Lost::closedConnection,
                               ReadBack::lost,
                               {"common/getAll"},
                               {"error: Server Not Available!"},
                               false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
