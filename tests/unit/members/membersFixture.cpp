/*
 * Runs member page controllers without their pages: it signs staff in on a frozen clock, shapes
 * server records from stored fixtures, and creates each controller for a plain QObject in place of
 * a real page. Opening a page follows one order throughout: create the controller, queue the
 * server's answer, start the load, wait. Queuing comes before starting because the request goes
 * out as soon as the load begins.
 */
#include "membersFixture.h"

#include "app/lockedFiles/utils/appClock.h"

void MembersTest::SetUp()
{
    AppClock::setFixed(QDateTime(QDate(2024, 6, 15), QTime(11, 0)));
    // The pushed pages' controllers, made per page as the app's registry makes them.
    registry.lazyPut<MemberProfileController>();
    registry.lazyPut<MemberAccountsController>();
    registry.lazyPut<MemberMediaController>();
    ASSERT_TRUE(signInShop(support::staffRecord("me1", "Me")));
}

void MembersTest::TearDown()
{
    // The ledger and media pages lie over the profile, so they close before it. The clock goes
    // back last, while nothing here still reads the fixed day.
    mediaPage.reset();
    ledgerPage.reset();
    profilePage.reset();
    AppClock::reset();
}

Json MembersTest::member(const std::string &id, const std::string &name, const std::string &type)
{
    Json record = support::recordFixture("memberInfo");
    record["_id"] = id;
    record["memberName"] = name;
    record["memberType"] = type;
    return record;
}

Json MembersTest::entry(const std::string &id, double amount, const std::string &type,
                        const std::string &methodId, const std::string &source)
{
    Json record = support::recordFixture("memberTransaction");
    record["_id"] = id;
    record["transAmount"] = amount;
    record["transType"] = type;
    record["transSource"] = source;
    // The fixture record comes with a payment method, so an entry without one needs the key
    // erased. Otherwise just the id is replaced and the method's other fields stay.
    if (methodId.empty())
        record.erase("transPaymentMethod");
    else
        record["transPaymentMethod"]["_id"] = methodId;
    return record;
}

Json MembersTest::document(const std::string &id, const std::string &picture)
{
    Json record = support::recordFixture("memberMedia");
    record["_id"] = id;
    record["profileImage"] = picture;
    return record;
}

ScriptedAnswer MembersTest::totalsPage(const std::vector<Json> &entries, bool more, int nextPage)
{
    return support::listAnswer(entries, more, nextPage);
}

MemberProfileController *MembersTest::openProfile(const Json &memberRecord,
                                                  const std::vector<Json> &entries)
{
    auto *profile = qobject_cast<MemberProfileController *>(
        registry.createFor("MemberProfileController", profilePage.get()));
    server.answerOnce("common/getAll", totalsPage(entries));
    // The count is taken before the start, so the wait below ends on a new request and not on one
    // already logged.
    const std::size_t before = server.requestsTo("common/getAll").size();
    EXPECT_TRUE(
        profile->start({{QStringLiteral("member"), QString::fromStdString(memberRecord.dump())}}));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return server.requestsTo("common/getAll").size() > before; }, 5000));
    // A logged request says nothing about its answer having been read. The short wait lets the
    // totals arrive, and the clearing lets a test count requests from zero.
    QTest::qWait(50);
    server.clearRequests();
    return profile;
}

bool MembersTest::waitUntilLoaded(ListPageController *page, int tabIndex)
{
    // An idle tab passes at once, so the load must already have been started.
    return QTest::qWaitFor([&] { return !page->tab(tabIndex)->isLoading(); }, 5000);
}

MemberAccountsController *MembersTest::openLedger(const std::vector<Json> &entries, bool more)
{
    auto *ledger = qobject_cast<MemberAccountsController *>(
        registry.createFor("MemberAccountsController", ledgerPage.get()));
    server.answerOnce("common/getAll", support::listAnswer(entries, more));
    ledger->onReady();
    EXPECT_TRUE(waitUntilLoaded(ledger));
    return ledger;
}

MemberMediaController *MembersTest::openMedia(const std::vector<Json> &documents)
{
    auto *media = qobject_cast<MemberMediaController *>(
        registry.createFor("MemberMediaController", mediaPage.get()));
    server.answerOnce("common/getAll", support::listAnswer(documents));
    media->onReady();
    EXPECT_TRUE(waitUntilLoaded(media));
    return media;
}
