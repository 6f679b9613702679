// The real desktop keyring with its login collection locked (as an idle lock leaves it):
// it answers a delete as done and a read as "not found" while it still holds the token, and
// refuses a write with "Cannot create an item in a locked collection". The sign-out must
// keep its erase-pending mark there, and the write's refusal names the lock. Runs only under
// tests/scripts/withKeyring.sh (KOVANTA_TEST_KEYRING set), which gives it a keyring of its own.
#include "app/lockedFiles/storage/keychainSecretStore.h"
#include "app/lockedFiles/storage/logoutActions.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "support/sessionDoubles.h"
#include "support/taskWait.h"

#include <QProcess>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {
const QString tokenKey = QStringLiteral("token");
const QString keptToken = QStringLiteral("eyJhbGciOiJIUzI1NiJ9.eyJfaWQiOiJvbGQifQ.c2ln");

// Locks the login collection through the secret service's own call.
bool lockLoginCollection()
{
    QProcess gdbus;
    gdbus.start(QStringLiteral("gdbus"),
                {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                 QStringLiteral("org.freedesktop.secrets"), QStringLiteral("--object-path"),
                 QStringLiteral("/org/freedesktop/secrets"), QStringLiteral("--method"),
                 QStringLiteral("org.freedesktop.Secret.Service.Lock"),
                 QStringLiteral("['/org/freedesktop/secrets/collection/login']")});
    return gdbus.waitForFinished(10000) && gdbus.exitCode() == 0;
}

class LockedKeyring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("KOVANTA_TEST_KEYRING"))
            GTEST_SKIP() << "runs under tests/scripts/withKeyring.sh only";
        const auto written = waitForTask(keyring->write(tokenKey, keptToken));
        ASSERT_TRUE(written && written->stored) << "the test keyring takes no write";
    }

    std::shared_ptr<KeychainSecretStore> keyring =
        std::make_shared<KeychainSecretStore>(QStringLiteral("KovantaTest"));
};

TEST_F(LockedKeyring, TheSignOutKeepsItsMarkAndTheNextStartSendsNoToken)
{
    TemporaryLocalStore store(keyring);
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    ASSERT_EQ(getMyStorage(tokenKey).toString(), keptToken);

    ASSERT_TRUE(lockLoginCollection());
    ASSERT_TRUE(waitForTask(localLogoutAction()));
    // The erase is tried and refused: the locked collection takes no write.
    const auto erased = waitForTask(keyring->erase(tokenKey), std::chrono::seconds(20));
    ASSERT_TRUE(erased);
    EXPECT_EQ(*erased, SecretStore::EraseOutcome::Unreachable);
    EXPECT_TRUE(store.store().isErasePending());

    // The keyring's own words for the refusal name the lock.
    const auto written = waitForTask(keyring->write(tokenKey, QStringLiteral("a.b.c")));
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->stored);
    EXPECT_EQ(written->refusal, SecretStore::Refusal::Locked);

    store.reopen();
    ASSERT_TRUE(waitForTask(setupDefaultStorage()));
    EXPECT_FALSE(isLoggedIn());
    EXPECT_TRUE(store.store().isErasePending());
}

} // namespace
