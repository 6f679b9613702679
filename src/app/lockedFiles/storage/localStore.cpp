#include "localStore.h"

#include "app/lockedFiles/banners/standingBanners.h"
#include "keychainSecretStore.h"
#include "memorySecretStore.h"
#include "storageLog.h"

#include <QCoro/QCoroSignal>
#include <QDir>
#include <QPointer>
#include <QStandardPaths>

namespace {
const QString tokenKey = QStringLiteral("token");
// Set while the secret service may still hold a signed-out token.
const QString erasePendingKey = QStringLiteral("erasePending");

// The warning of a sign-in kept for this run only, with the cause the keyring gave.
QString notKeptWarning(SecretStore::Refusal why)
{
    const QString lead = QStringLiteral("Sign-in will not be kept after closing: ");
    switch (why) {
    case SecretStore::Refusal::Locked:
        return lead + QStringLiteral("the keyring is locked");
    case SecretStore::Refusal::Refused:
        return lead + QStringLiteral("the keyring refused it");
    case SecretStore::Refusal::Missing:
        break;
    }
    return lead + QStringLiteral("no secret store");
}

// What a read-back shows of an erase: done only when the service, answering, holds no token
// (a blank one counts as none, as it signs no one in).
bool holdsNoToken(const SecretStore::ReadResult &read)
{
    return read.outcome == SecretStore::Outcome::NotFound ||
           (read.outcome == SecretStore::Outcome::Found && read.value.trimmed().isEmpty());
}

// A slow first read is asked again this many times (each waits the service's patience).
constexpr int slowReadRetries = 6;

bool isBooleanKey(const QString &key)
{
    return key == QLatin1String("isDarkMode") || key == QLatin1String("isSecondLanguage") ||
           key == QLatin1String("showDesktopSideBar");
}

std::unique_ptr<LocalStore> &installedStore()
{
    static std::unique_ptr<LocalStore> store;
    return store;
}
} // namespace

LocalStore::LocalStore(QString settingsPath, std::shared_ptr<SecretStore> secrets)
    : m_settings(settingsPath, QSettings::IniFormat)
    , m_secrets(std::move(secrets))
    , m_persistent(m_secrets)
{}

std::unique_ptr<LocalStore> LocalStore::createDefault()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(folder);
    return std::make_unique<LocalStore>(
        folder + QStringLiteral("/store.ini"),
        std::make_shared<KeychainSecretStore>(QStringLiteral("Kovanta")));
}

LocalStore *LocalStore::current()
{
    return installedStore().get();
}

void LocalStore::install(std::unique_ptr<LocalStore> store)
{
    installedStore() = std::move(store);
}

QCoro::Task<> LocalStore::loadSecrets()
{
    if (m_secretsLoaded || m_retryingRead) {
        settleFirstRead();
        co_return;
    }
    if (isErasePending()) {
        // The last sign-out could not erase its token: that sign-in is over, whatever the
        // secret service still holds, so nothing is read and the erase is tried again.
        qCWarning(lcStorage) << "an earlier sign-out's erase is pending; erasing first";
        m_secretsLoaded = true;
        settleFirstRead();
        eraseKeptToken();
        co_return;
    }
    const std::weak_ptr<int> alive = m_lifetime;
    const std::shared_ptr<SecretStore> secrets = m_secrets;
    const SecretStore::ReadResult read = co_await secrets->read(tokenKey);
    // A sign-in or sign-out while the read ran wins over what was read.
    if (alive.expired() || m_secretsLoaded)
        co_return;
    if (read.outcome == SecretStore::Outcome::Slow) {
        qCWarning(lcStorage) << "secret service slow to answer; asking again in the background";
        retrySlowRead();
        settleFirstRead(); // as before: a slow service does not hold start-up up any longer
        co_return;
    }
    takeRead(read);
    settleFirstRead();
}

QCoro::Task<bool> LocalStore::firstReadSettled(std::chrono::milliseconds patience)
{
    if (m_firstReadSettled)
        co_return true;
    // The store may go while this waits; the patience still ends the wait.
    QPointer<FirstSecretRead> notifier = m_firstRead.get();
    const auto settled = co_await qCoro(notifier.data(), &FirstSecretRead::settled, patience);
    co_return settled.has_value();
}

void LocalStore::settleFirstRead()
{
    if (m_firstReadSettled)
        return;
    m_firstReadSettled = true;
    // Waiters resume from the event loop, not inside the write that settled the read.
    QMetaObject::invokeMethod(m_firstRead.get(), &FirstSecretRead::settled, Qt::QueuedConnection);
}

QCoro::Task<> LocalStore::retrySlowRead()
{
    m_retryingRead = true;
    const std::weak_ptr<int> alive = m_lifetime;
    const std::shared_ptr<SecretStore> secrets = m_secrets;
    for (int attempt = 0; attempt < slowReadRetries; ++attempt) {
        const SecretStore::ReadResult read = co_await secrets->read(tokenKey);
        if (alive.expired())
            co_return;
        if (m_secretsLoaded)
            break; // a sign-in or sign-out came first
        if (read.outcome != SecretStore::Outcome::Slow) {
            takeRead(read);
            break;
        }
    }
    m_retryingRead = false;
    if (!m_secretsLoaded)
        qCWarning(lcStorage) << "secret service still silent; the stored sign-in is not read";
}

void LocalStore::takeRead(const SecretStore::ReadResult &read)
{
    m_secretsLoaded = true;
    switch (read.outcome) {
    case SecretStore::Outcome::Found:
        m_token = read.value;
        break;
    case SecretStore::Outcome::NotFound:
    case SecretStore::Outcome::Slow:
        break;
    case SecretStore::Outcome::Unreachable:
        qCWarning(lcStorage) << "no secret service: the sign-in is kept for this run only";
        m_secrets = std::make_shared<MemorySecretStore>();
        m_notKeptBecause = read.refusal;
        break;
    }
}

void LocalStore::keepForThisRunOnly(SecretStore::Refusal why)
{
    if (m_secrets == m_persistent) {
        m_secrets = std::make_shared<MemorySecretStore>();
        m_notKeptBecause = why;
    }
    if (m_warnedNotKept)
        return;
    m_warnedNotKept = true; // once a run
    // It holds for the whole run: it stays until dismissed, not the one second of a message
    // that a sign-in's page change would hide.
    lastingBanner(notKeptWarning(why), QStringLiteral("warning"));
}

QCoro::Task<> LocalStore::writeToken(std::shared_ptr<SecretStore> secrets, QString token)
{
    const std::weak_ptr<int> alive = m_lifetime;
    const quint64 change = m_tokenChange;
    const SecretStore::WriteResult written = co_await secrets->write(tokenKey, token);
    // Only the latest sign-in's outcome counts; the token in use stays in memory anyway.
    if (alive.expired() || change != m_tokenChange)
        co_return;
    if (written.stored && secrets == m_persistent)
        m_settings.remove(erasePendingKey); // the signed-out token is overwritten
    if (written.stored || !m_token || *m_token != token)
        co_return;
    qCWarning(lcStorage) << "secret service refused the sign-in: kept for this run only";
    keepForThisRunOnly(written.refusal);
}

QVariant LocalStore::value(const QString &key) const
{
    if (key == tokenKey)
        return m_token ? QVariant(*m_token) : QVariant();
    const QVariant stored = m_settings.value(key);
    if (stored.isValid() && isBooleanKey(key))
        return stored.toBool(); // the settings file keeps booleans as text
    return stored;
}

bool LocalStore::contains(const QString &key) const
{
    return key == tokenKey ? m_token.has_value() : m_settings.contains(key);
}

void LocalStore::setValue(const QString &key, const QVariant &value)
{
    if (key == tokenKey) {
        m_secretsLoaded = true;
        settleFirstRead();
        m_token = value.toString();
        ++m_tokenChange;
        if (m_secrets != m_persistent)
            keepForThisRunOnly(m_notKeptBecause); // no secret service this run: say so now
        writeToken(m_secrets, *m_token);
        return;
    }
    m_settings.setValue(key, value);
}

void LocalStore::clear()
{
    m_secretsLoaded = true;
    settleFirstRead();
    m_token.reset();
    m_settings.clear();
    if (m_persistent != m_secrets)
        m_secrets->erase(tokenKey);
    // A token kept from an earlier run must not sign the next start in, whatever this run
    // used.
    eraseKeptToken();
}

bool LocalStore::isErasePending() const
{
    return m_settings.value(erasePendingKey).toBool();
}

QCoro::Task<> LocalStore::eraseKeptToken()
{
    // Marked before the erase starts, and written out: a run that ends while the secret
    // service stalls leaves the mark for the next start.
    m_settings.setValue(erasePendingKey, true);
    m_settings.sync();
    const std::weak_ptr<int> alive = m_lifetime;
    const quint64 change = ++m_tokenChange;
    const std::shared_ptr<SecretStore> secrets = m_persistent;
    const SecretStore::EraseOutcome erased = co_await secrets->erase(tokenKey);
    if (alive.expired() || change != m_tokenChange)
        co_return;
    bool gone = false;
    if (erased == SecretStore::EraseOutcome::Erased ||
        erased == SecretStore::EraseOutcome::NotFound) {
        // A locked keyring finds nothing to erase, or says it erased what it still holds:
        // only a read-back that finds no token shows that the token is gone.
        const SecretStore::ReadResult left = co_await secrets->read(tokenKey);
        if (alive.expired() || change != m_tokenChange)
            co_return;
        gone = holdsNoToken(left);
    }
    if (!gone) {
        qCWarning(lcStorage) << "signed-out token not erased; erasing again at the next start";
        co_return;
    }
    m_settings.remove(erasePendingKey);
    m_settings.sync();
}
