/*
 * Checks the choice of a store link per platform and the forced update that the server can ask
 * for. The parameterised test sets a platform on the open page, presses update and compares the
 * address the fake launcher recorded. The last test goes the other way: a scripted version answer
 * must lead the app to the update page by itself, which then shows both versions.
 */
#include "app/modules/appUpdate/controllers/appUpdateController.h"
#include "entryFixture.h"
#include "unit/components/fakeUrlLauncher.h"

#include <QUrlQuery>

namespace {

struct StoreRow
{
    const char *name;
    StorePlatform platform;
    const char *link;
};

class UpdateNow : public EntryTest, public ::testing::WithParamInterface<StoreRow>
{};

TEST_P(UpdateNow, OpensTheStoreOfThePlatform)
{
    FakeUrlLauncher launcher;
    auto *update = open<AppUpdateController>(QStringLiteral("/app-update"));
    ASSERT_TRUE(update);
    update->setPlatform(GetParam().platform);
    const bool opened = update->updateNow();
    // An empty link stands for a platform without a store: updateNow() must return false and open
    // nothing. With a link it must open exactly that one address. Either way the update page stays
    // open.
    if (QString(GetParam().link).isEmpty()) {
        EXPECT_FALSE(opened);
        EXPECT_TRUE(launcher.opened.isEmpty());
    } else {
        EXPECT_TRUE(opened);
        EXPECT_EQ(launcher.opened, QList<QUrl>{QUrl(GetParam().link)});
    }
    EXPECT_EQ(currentRoute(), "/app-update");
}

INSTANTIATE_TEST_SUITE_P(
    Platforms, UpdateNow,
    ::testing::Values(StoreRow{"Linux", StorePlatform::other, ""},
                      StoreRow{"Windows", StorePlatform::windows,
                               "https://" KOVANTA_WINDOWS_DOWNLOAD_HOST "/win/kovanta.exe"},
                      StoreRow{"Android", StorePlatform::android,
                               "https://" KOVANTA_PLAY_STORE_HOST
                               "/store/apps/details?id=" KOVANTA_APPLICATION_ID},
                      StoreRow{"Apple", StorePlatform::apple,
                               "https://" KOVANTA_APP_STORE_HOST "/in/app/" KOVANTA_APP_STORE_NAME
                               "/" KOVANTA_APP_STORE_ID}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(StoreLink, WindowsIsTheDownloadAddressAndLinuxHasNone)
{
    EXPECT_EQ(storeLink(StorePlatform::windows), windowsStoreInfo);
    EXPECT_TRUE(windowsStoreInfo.endsWith("/win/kovanta.exe"));
    EXPECT_TRUE(windowsStoreInfo.startsWith("https://"));
    EXPECT_EQ(QUrlQuery(QUrl(storeLink(StorePlatform::android))).queryItemValue("id"),
              KOVANTA_APPLICATION_ID);
    // Holds on a host that counts as StorePlatform::other, the value the Linux row uses.
    EXPECT_EQ(currentStorePlatform(), StorePlatform::other);
}

TEST_F(EntryTest, ForcedUpdatePageShowsTheServersVersionAsSentAndTheAppsOwn)
{
    // A 50 ms delay lets the page change happen well inside the 2000 ms wait below. The answer has
    // to be scripted before fetchInitData() asks for it.
    GlobalTimings timings;
    timings.forcedUpdateMs = 50;
    global->setTimings(timings);
    server.answer(
        "common/getSoftwareVersion",
        ScriptedAnswer::json(R"({"data":{"softVersion":"2.10.0-beta","forceUpdate":true}})"));
    ASSERT_TRUE(waitForTask(global->fetchInitData()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return currentRoute() == "/app-update"; }, 2000));

    auto *update = pageController<AppUpdateController>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->softVersion(), "2.10.0-beta");
    EXPECT_EQ(update->currentVersion(), KOVANTA_APP_VERSION);
    QQuickItem *page = navigator.currentPage();
    auto *shown = page->findChild<QObject *>("softVersion");
    ASSERT_TRUE(shown);
    // The page puts a "V" before the server's version, while the controller keeps the text as
    // sent. The app's own version is shown without the prefix.
    EXPECT_EQ(shown->property("text").toString(), "V2.10.0-beta");
    auto *own = page->findChild<QObject *>("currentVersion");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->property("text").toString(), KOVANTA_APP_VERSION);
}

} // namespace
