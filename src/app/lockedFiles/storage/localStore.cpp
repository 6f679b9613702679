#include "localStore.h"

#include "keychainSecretStore.h"
#include "memorySecretStore.h"
#include "storageLog.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString tokenKey = QStringLiteral("token");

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
    if (m_secretsLoaded)
        co_return;
    const std::weak_ptr<int> alive = m_lifetime;
    const std::shared_ptr<SecretStore> secrets = m_secrets;
    const SecretStore::ReadResult read = co_await secrets->read(tokenKey);
    // A sign-in or sign-out while the read ran wins over what was read.
    if (alive.expired() || m_secretsLoaded)
        co_return;
    m_secretsLoaded = true;
    switch (read.outcome) {
    case SecretStore::Outcome::Found:
        m_token = read.value;
        break;
    case SecretStore::Outcome::NotFound:
        break;
    case SecretStore::Outcome::Unreachable:
        qCWarning(lcStorage) << "no secret service: the sign-in is kept for this run only";
        m_secrets = std::make_shared<MemorySecretStore>();
        break;
    }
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
        m_token = value.toString();
        m_secrets->write(key, *m_token);
        return;
    }
    m_settings.setValue(key, value);
}

void LocalStore::clear()
{
    m_secretsLoaded = true;
    m_token.reset();
    m_secrets->erase(tokenKey);
    m_settings.clear();
}
