/*
 * Forwards storage calls to the installed LocalStore, looking it up on each call instead of
 * keeping a pointer. Without a store, reads come back empty and writes are dropped with a warning.
 * The token read can be started on its own and waited for later, or awaited as part of setting up
 * the defaults.
 */
#include "myStorage.h"

#include "localStore.h"
#include "storageLog.h"

namespace {
LocalStore *storeFor(const QString &key)
{
    LocalStore *store = LocalStore::current();
    // Logs the key alone, since the value may be the token.
    if (store == nullptr)
        qCWarning(lcStorage).noquote() << "no local store installed; dropped write of" << key;
    return store;
}
} // namespace

QCoro::Task<> setupDefaultStorage()
{
    LocalStore *store = LocalStore::current();
    if (store == nullptr) {
        qCWarning(lcStorage) << "no local store installed";
        co_return;
    }
    co_await store->loadSecrets(); // may outlive the store; the routines below check again
    writeDefaultStorage();
}

void writeDefaultStorage()
{
    // Only gaps are filled: a stored false for "showDesktopSideBar" stays false.
    setMyStorageIfNull(QStringLiteral("isDarkMode"), false);
    setMyStorageIfNull(QStringLiteral("isSecondLanguage"), false);
    setMyStorageIfNull(QStringLiteral("showDesktopSideBar"), true);
}

void startTokenRead()
{
    if (LocalStore *store = LocalStore::current())
        store->loadSecrets(); // not awaited: waitForStoredToken tells when it settled
}

QCoro::Task<bool> waitForStoredToken(std::chrono::milliseconds patience)
{
    LocalStore *store = LocalStore::current();
    // No store means no read to wait for; true says the wait is over, not that a token exists.
    if (store == nullptr)
        co_return true;
    co_return co_await store->firstReadSettled(patience);
}

QVariant getMyStorage(const QString &key)
{
    const LocalStore *store = LocalStore::current();
    return store ? store->value(key) : QVariant();
}

void setMyStorage(const QString &key, const QVariant &value)
{
    if (LocalStore *store = storeFor(key))
        store->setValue(key, value);
}

void setMyStorageIfNull(const QString &key, const QVariant &value)
{
    LocalStore *store = storeFor(key);
    // Asks for presence, not content, so a stored false or empty text is kept.
    if (store && !store->contains(key))
        store->setValue(key, value);
}

// A blank token counts as signed out, which matters because an erase first overwrites the kept
// token with an empty one. While the first read is still running this is false, even if a token is
// kept.
bool isLoggedIn()
{
    return !getMyStorage(QStringLiteral("token")).toString().trimmed().isEmpty();
}

void refuseStoredToken(const QString &token)
{
    if (LocalStore *store = LocalStore::current())
        store->refuseToken(token);
}

bool isStoredTokenRefused()
{
    const LocalStore *store = LocalStore::current();
    // Separate from isLoggedIn, which still answers true for a refused token.
    return store && store->isTokenRefused();
}
