/*
 * Checks how the stored settings shape a new shell: its locale, theme, installed translations and
 * navigator. The direct cases call appLocale and TranslationMeta alone, while the store cases
 * write the defaults to a temporary store, build an AppShell from it and read the result back. The
 * defaults have to be written before fromStore runs, because the shell takes its language and
 * theme from them.
 */
#include "app/appShell.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/theme/appLocale.h"
#include "app/theme/translationMeta.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QCoreApplication>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

TEST(Shell, LocaleFollowsTheSecondLanguageSetting)
{
    EXPECT_EQ(appLocale(false).name(), QStringLiteral("en_US"));
    EXPECT_EQ(appLocale(true).name(), QStringLiteral("hi_IN"));
}

TEST(Shell, TranslationTableHoldsHelloInBothLocales)
{
    EXPECT_EQ(TranslationMeta(QStringLiteral("en_US")).translate("Main", "hello"),
              QStringLiteral("Hello"));
    EXPECT_EQ(TranslationMeta(QStringLiteral("hi_IN")).translate("Main", "hello"),
              QString::fromUtf8("नमस्कार"));
    // Any other text is left to Qt, which shows it as written.
    EXPECT_TRUE(TranslationMeta(QStringLiteral("hi_IN")).translate("Main", "Sale").isNull());
}

TEST(Shell, FreshStoreStartsLightAndEnglishWithTheTranslationsInstalled)
{
    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_EQ(getMyStorage(QStringLiteral("isDarkMode")), QVariant(false));

    AppShell shell = AppShell::fromStore();
    EXPECT_EQ(shell.locale().name(), QStringLiteral("en_US"));
    EXPECT_FALSE(Themes::instance()->darkMode());
    EXPECT_EQ(QCoreApplication::translate("Main", "hello"), QStringLiteral("Hello"));
    EXPECT_EQ(shell.registry().registrationOrder().size(), 41);
    EXPECT_EQ(Navigator::instance(), &shell.navigator());
    // The start-up loading's failure (nothing answers it) stays inside this test.
    EXPECT_TRUE(QTest::qWaitFor([&] { return banners.shown().size() >= 2; }, 3000));
}

TEST(Shell, SecondLanguageStoredTrueGivesHindi)
{
    BannerRecorder banners;
    TemporaryLocalStore store;
    TestServer server;
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    // Overwrites the default after it was written and before the shell is built; in the other
    // order the default would win and the locale would be en_US.
    setMyStorage(QStringLiteral("isSecondLanguage"), true);

    AppShell shell = AppShell::fromStore();
    EXPECT_EQ(shell.locale().name(), QStringLiteral("hi_IN"));
    // A default-constructed QLocale copies the process-wide default, so this shows that building
    // the shell changed it, which is why the last line has to put English back.
    EXPECT_EQ(QLocale().name(), QStringLiteral("hi_IN"));
    EXPECT_EQ(QCoreApplication::translate("Main", "hello"), QString::fromUtf8("नमस्कार"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return banners.shown().size() >= 2; }, 3000));
    QLocale::setDefault(appLocale(false)); // the next tests of this run expect English
}

} // namespace
