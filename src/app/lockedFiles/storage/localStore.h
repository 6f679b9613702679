#pragma once

#include "secretStore.h"

#include <QCoro/QCoroTask>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

// The small key-value store kept across runs: preferences in a settings file, the
// sign-in token in the secret store. The token is read once (loadSecrets) and then kept
// in memory, so every request reads it at no cost; writes go through to the secret store.
//
// Keys: "token" (secret text), "otpId" (text), "isDarkMode", "isSecondLanguage" and
// "showDesktopSideBar" (booleans, read back as bool).
class LocalStore
{
public:
    LocalStore(QString settingsPath, std::shared_ptr<SecretStore> secrets);

    // The shipped store: a settings file in the user's config folder, the token in the
    // operating system's secret service (service "Kovanta", key "token").
    static std::unique_ptr<LocalStore> createDefault();

    // The store the storage routines (getMyStorage, ...) use; null until one is installed.
    static LocalStore *current();
    static void install(std::unique_ptr<LocalStore> store);

    // Reads the secrets once. When the secret service cannot be reached, the token lives in
    // memory for this run only.
    QCoro::Task<> loadSecrets();

    // An invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    // Erases every key (the secret-store erase is started, not awaited).
    void clear();

    QString settingsPath() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
    std::shared_ptr<SecretStore> m_secrets;
    bool m_secretsLoaded = false;
    std::optional<QString> m_token;
    // Lets a secret read that outlives its store notice.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
