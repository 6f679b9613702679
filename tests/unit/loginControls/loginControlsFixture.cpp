/*
 * Gives each test a fresh controller and fills its tabs by scripting one answer, starting the load
 * and waiting for it to end.
 */
#include "loginControlsFixture.h"

void LoginControlsTest::SetUp()
{
    page = std::make_unique<LoginControlsController>();
}

void LoginControlsTest::TearDown()
{
    page.reset();
}

void LoginControlsTest::signIn(const Json &staff, const std::string &countryCode)
{
    ASSERT_TRUE(signInShop(staff, countryCode));
}

void LoginControlsTest::loadLevels(const std::vector<Json> &levels)
{
    server.answerOnce("common/getAll", listAnswer(levels));
    page->fetchDataTab2(QStringLiteral("init"));
    // A failed ASSERT leaves only this helper; the calling test runs on.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab2()->isLoading(); }, 5000));
    ASSERT_EQ(page->tab2()->data()->count(), int(levels.size()));
}

void LoginControlsTest::loadStaff(const std::vector<Json> &staff)
{
    server.answerOnce("common/getAll", listAnswer(staff));
    // The empty filter asks for all staff and resets an earlier level filter.
    page->filterHelper(QString());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !page->tab1()->isLoading(); }, 5000));
    ASSERT_EQ(page->tab1()->data()->count(), int(staff.size()));
}
