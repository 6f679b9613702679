/*
 * Checks the key-value storage functions against a temporary store: which keys get defaults, which
 * values survive, and where the token is kept. Each test creates its TemporaryLocalStore first,
 * and the free functions then work on that store. Ordinary values go to the settings file, the
 * token to the secret store and to memory. reopen() stands for a new run, after which
 * setupDefaultStorage() has to load the token again.
 */
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
const QString tokenKey = QStringLiteral("token");

// A secret service that never answers usefully, as on a machine without a keyring.
class UnreachableSecretStore : public SecretStore
{
public:
    QCoro::Task<ReadResult> read(QString) override { co_return ReadResult{Outcome::Unreachable}; }
    QCoro::Task<WriteResult> write(QString, QString) override
    {
        // Counted before the refusal, so even a failed attempt would show up in the test's check
        // for zero writes.
        ++writes;
        co_return WriteResult{false, Refusal::Missing};
    }
    QCoro::Task<EraseOutcome> erase(QString) override
    {
        ++erases;
        co_return EraseOutcome::Unreachable;
    }
    int erases = 0;
    int writes = 0;
};

QByteArray fileText(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST(LocalStore, DefaultsFillOnlyAbsentKeysAndReadBackTyped)
{
    TemporaryLocalStore store;
    // The default is true, so a false that is still there at the end shows that neither start
    // overwrote it.
    setMyStorage(QStringLiteral("showDesktopSideBar"), false);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    store.reopen(); // the next run reads the file back
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));

    // An absent key gives an invalid QVariant, which differs from false; toBool() would hide that
    // difference.
    EXPECT_EQ(getMyStorage(QStringLiteral("isDarkMode")), QVariant(false));
    EXPECT_EQ(getMyStorage(QStringLiteral("isSecondLanguage")), QVariant(false));
    EXPECT_EQ(getMyStorage(QStringLiteral("showDesktopSideBar")), QVariant(false));
    EXPECT_FALSE(getMyStorage(QStringLiteral("otpId")).isValid());
    EXPECT_FALSE(getMyStorage(tokenKey).isValid());
}

TEST(LocalStore, SetIfNullKeepsAnEarlierValue)
{
    TemporaryLocalStore store;
    setMyStorageIfNull(QStringLiteral("otpId"), QStringLiteral("first"));
    setMyStorageIfNull(QStringLiteral("otpId"), QStringLiteral("second"));
    EXPECT_EQ(getMyStorage(QStringLiteral("otpId")).toString(), QStringLiteral("first"));
}

TEST(LocalStore, TokenLivesInTheSecretStoreNotTheSettingsFile)
{
    TemporaryLocalStore store;
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    setMyStorage(tokenKey, QStringLiteral("tok-Secret-1"));
    setMyStorage(QStringLiteral("otpId"), QStringLiteral("otp-42"));
    store.reopen();

    EXPECT_EQ(store.secrets()->value(tokenKey), QStringLiteral("tok-Secret-1"));
    EXPECT_FALSE(fileText(store.settingsPath()).contains("tok-Secret-1"));
    // Shows that the file was written and could be read, so the token's absence above is not due
    // to an empty read.
    EXPECT_TRUE(fileText(store.settingsPath()).contains("otp-42"));
    // Read once at start, then from memory.
    EXPECT_FALSE(getMyStorage(tokenKey).isValid());
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_EQ(getMyStorage(tokenKey).toString(), QStringLiteral("tok-Secret-1"));
}

TEST(LocalStore, WithoutASecretServiceTheTokenIsKeptForTheRun)
{
    auto unreachable = std::make_shared<UnreachableSecretStore>();
    TemporaryLocalStore store(unreachable);
    // This start's read answers Unreachable, so the later sign-in stays in memory and no write is
    // tried.
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));

    setMyStorage(tokenKey, QStringLiteral("tok-Secret-2"));

    EXPECT_EQ(getMyStorage(tokenKey).toString(), QStringLiteral("tok-Secret-2"));
    EXPECT_TRUE(isLoggedIn());
    EXPECT_EQ(unreachable->writes, 0);
    EXPECT_FALSE(fileText(store.settingsPath()).contains("tok-Secret-2"));
}
} // namespace
