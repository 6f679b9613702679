#include "catalogueFixture.h"

#include "app/lockedFiles/api/basicApiProvider.h"
#include "app/lockedFiles/api/serverClock.h"
#include "app/modules/financePayment/controllers/financePaymentController.h"

#include <QDateTime>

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
std::string recordIdFrom(qint64 secondsFromNow, const char *tail = "0000000000000abc")
{
    const qint64 made = QDateTime::currentSecsSinceEpoch() + secondsFromNow;
    return QStringLiteral("%1").arg(made, 8, 16, QLatin1Char('0')).toStdString() + tail;
}

// What the read-back finds: the record of the lost add itself (made after it was sent), the
// equal one the list showed (made in the same second, just before the add), an equal one made
// a minute before it, one made an hour before, none; or the read-back fails.
enum class ReadBack {
    ownRecord,
    theListedOne,
    madeAMinuteBefore,
    madeAnHourBefore,
    absent,
    lost,
    unreadable
};
enum class Lost { closedConnection, timedOut };
// Whether the page listed an equal record made just before the lost press.
enum class Listed { no, equalRecord };

struct LostCase
{
    const char *name;
    Lost lost;
    ReadBack readBack;
    std::vector<std::string> secondPress; // commands sent by the second press, in order
    std::vector<std::string> banners;     // shown after the second press
    bool closes;
    Listed listed = Listed::no;
    // How far the server's clock runs ahead of the device's (behind when negative).
    qint64 serverAheadSeconds = 0;
    // The server tells no clock (no answer carries a readable "Date").
    bool noServerClock = false;
};

class LostInsertTest : public CatalogueTest, public ::testing::WithParamInterface<LostCase>
{
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        serverClock::forget();
    }
    void TearDown() override
    {
        BasicApiProvider::setRequestDeadline(std::chrono::seconds(60));
        serverClock::forget();
        CatalogueTest::TearDown();
    }

    // The answer as the case's server sends it: its clock in the "Date" header.
    ScriptedAnswer fromServer(ScriptedAnswer answer) const
    {
        const LostCase &c = GetParam();
        answer.headers.emplace_back(
            "Date", c.noServerClock
                        ? std::string("not a date")
                        : serverClock::dateHeaderText(
                              QDateTime::currentDateTimeUtc().addSecs(c.serverAheadSeconds))
                              .toStdString());
        return answer;
    }
    ScriptedAnswer listFromServer(const std::vector<Json> &docs) const
    {
        return fromServer(listAnswer(docs));
    }
};

// Finance & Methods, Add New, "ZZ Finance", Save while the answer does not arrive: the form
// stays open. The second press reads the record back first. The lost add's own record found
// (made, on the server's clock, since the add was sent): the form closes with its success
// message and nothing is sent again. Not found, or only an equal record that was there before
// the lost add (listed on the page, or made before it was sent, whatever the device's clock
// says): it is sent once more. No answer to the read-back, or one that cannot be read: nothing
// is sent while it cannot be told. A server that tells no clock: a record found cannot be told
// from an earlier one, so nothing is sent, the banner says so and the list is read again; the
// next press sends.
TEST_P(LostInsertTest, ASecondPressNeverStoresTheRecordTwice)
{
    const LostCase &c = GetParam();
    const qint64 ahead = c.serverAheadSeconds;
    const Json listedOne =
        namedValueRecord(recordIdFrom(ahead, "0000000000000def"), "finance", "ZZ Finance");
    std::vector<Json> listed{sample.bajaj};
    if (c.listed == Listed::equalRecord)
        listed.push_back(listedOne);
    signInWith(sample.lists());
    make<FinancePaymentController>();
    server.answerOnce("common/getAll", listFromServer(listed));
    page->onReady();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return page->tab(0)->data()->count() == int(listed.size()); }, 5000));
    server.clearRequests();
    server.answer("common/getAll", listFromServer(listed));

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
    if (c.noServerClock)
        serverClock::forget();

    const Json own = namedValueRecord(recordIdFrom(ahead), "finance", "ZZ Finance");
    const Json madeBefore = namedValueRecord(recordIdFrom(ahead - 60), "finance", "ZZ Finance");
    const Json madeLongBefore =
        namedValueRecord(recordIdFrom(ahead - 3600), "finance", "ZZ Finance");
    switch (c.readBack) {
    case ReadBack::ownRecord:
        server.answerOnce("common/getAll", listFromServer({own}));
        break;
    case ReadBack::theListedOne:
        server.answerOnce("common/getAll", listFromServer({listedOne}));
        break;
    case ReadBack::madeAMinuteBefore:
        server.answerOnce("common/getAll", listFromServer({madeBefore}));
        break;
    case ReadBack::madeAnHourBefore:
        server.answerOnce("common/getAll", listFromServer({madeLongBefore}));
        break;
    case ReadBack::absent:
        server.answerOnce("common/getAll", listFromServer({}));
        break;
    case ReadBack::lost:
        server.answerOnce("common/getAll", ScriptedAnswer::closeConnection());
        break;
    case ReadBack::unreadable:
        server.answerOnce("common/getAll",
                          fromServer(ScriptedAnswer::json(R"({"data":{"docs":{}}})")));
        break;
    }
    server.answer("common/insertOne", fromServer(ScriptedAnswer::fromJson(
                                          {{"message", "Finance Company Info Saved"}})));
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

    if (c.readBack == ReadBack::lost || c.readBack == ReadBack::unreadable)
        return;
    // Heard from the server: the next add of the tab is sent straight away.
    server.clearRequests();
    page->openForm(QStringLiteral("NEW"));
    openedField("valueName")->setValue(QStringLiteral("YY Finance"));
    pressSave();
    ASSERT_TRUE(server.waitForRequests(2));
    EXPECT_EQ(server.commands(), (std::vector<std::string>{"common/insertOne", "common/getAll"}));
}

const std::vector<std::string> readBackOnly{"common/getAll"};
const std::vector<std::string> foundStored{"common/getAll", "common/getAll"};
const std::vector<std::string> sentAgain{"common/getAll", "common/insertOne", "common/getAll"};
const std::vector<std::string> savedAgain{"success: Finance Company Info Saved"};
const std::vector<std::string> foundSaved{"success: Finance Company Info Saved Successfully"};

INSTANTIATE_TEST_SUITE_P(
    Cases, LostInsertTest,
    ::testing::Values(
        LostCase{"StoredAfterAClosedConnection", Lost::closedConnection, ReadBack::ownRecord,
                 foundStored, foundSaved, true},
        LostCase{"StoredAfterATimeOut", Lost::timedOut, ReadBack::ownRecord, foundStored,
                 foundSaved, true},
        LostCase{"StoredByAServerWhoseClockIsBehind", Lost::closedConnection, ReadBack::ownRecord,
                 foundStored, foundSaved, true, Listed::no, -600},
        LostCase{"StoredByAServerWhoseClockIsAhead", Lost::closedConnection, ReadBack::ownRecord,
                 foundStored, foundSaved, true, Listed::no, 600},
        LostCase{"NotStored", Lost::closedConnection, ReadBack::absent, sentAgain, savedAgain,
                 true},
        LostCase{"OnlyAnEqualRecordTheListShowed", Lost::closedConnection, ReadBack::theListedOne,
                 sentAgain, savedAgain, true, Listed::equalRecord},
        LostCase{"OnlyAnEqualRecordMadeAMinuteBefore", Lost::closedConnection,
                 ReadBack::madeAMinuteBefore, sentAgain, savedAgain, true},
        LostCase{"OnlyAnEqualRecordMadeBeforeByAServerWhoseClockIsAhead", Lost::closedConnection,
                 ReadBack::madeAMinuteBefore, sentAgain, savedAgain, true, Listed::no, 600},
        LostCase{"OnlyAnOlderEqualRecord", Lost::closedConnection, ReadBack::madeAnHourBefore,
                 sentAgain, savedAgain, true},
        LostCase{"ReadBackLostToo",
                 Lost::closedConnection,
                 ReadBack::lost,
                 readBackOnly,
                 {"error: Server Not Available!"},
                 false},
        LostCase{"ReadBackUnreadable",
                 Lost::closedConnection,
                 ReadBack::unreadable,
                 readBackOnly,
                 {"error: Could not read the server's answer"},
                 false},
        LostCase{"AServerThatTellsNoClock",
                 Lost::closedConnection,
                 ReadBack::ownRecord,
                 foundStored,
                 {"warning: Could Not Tell If The Last Save Was Stored: Check The List Before "
                  "Saving Again"},
                 false,
                 Listed::no,
                 0,
                 true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
