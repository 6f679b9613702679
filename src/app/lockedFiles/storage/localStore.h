#pragma once

#include "secretStore.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QVariant>
#include <chrono>
#include <memory>
#include <optional>

// Tells waiters that the first secret read settled.
class FirstSecretRead : public QObject
{
    Q_OBJECT
signals:
    void settled();
};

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
    // memory for this run only. A service that is merely slow is asked again in the
    // background (its answer is taken unless a sign-in or sign-out came first), never
    // taken as "no token".
    QCoro::Task<> loadSecrets();
    // True while a slow first read is still being asked again.
    bool isRetryingRead() const { return m_retryingRead; }
    // True once the first read settled: answered, found unreachable or slow, or overtaken by
    // a sign-in or sign-out. Start-up does not wait for the read; what depends on the token
    // waits for this instead.
    bool isFirstReadSettled() const { return m_firstReadSettled; }
    // Resumes once the first read settled (true), or after patience (false).
    QCoro::Task<bool> firstReadSettled(std::chrono::milliseconds patience);

    // An invalid QVariant when the key is absent.
    QVariant value(const QString &key) const;
    bool contains(const QString &key) const;
    void setValue(const QString &key, const QVariant &value);
    // Erases every key. The stored token is erased from the operating system's secret
    // service too, even when this run kept it in memory (started, not awaited). Until a read
    // back from the answering service finds no token there, the settings file keeps an
    // "erase pending" mark: the next start erases first and takes no token while it is set.
    void clear();
    // True while a sign-out's erase of the kept token is not known to be done.
    bool isErasePending() const;

    QString settingsPath() const { return m_settings.fileName(); }

    // The server refused this token ("Invalid Token"): while it is the stored one, nothing
    // more is sent with it. A new sign-in's token is not refused.
    void refuseToken(const QString &token) { m_refusedToken = token; }
    bool isTokenRefused() const { return m_token && m_refusedToken == m_token; }

private:
    QCoro::Task<> retrySlowRead();
    void takeRead(const SecretStore::ReadResult &read);
    void settleFirstRead();
    void keepForThisRunOnly(SecretStore::Refusal why);
    QCoro::Task<> writeToken(std::shared_ptr<SecretStore> secrets, QString token);
    QCoro::Task<> eraseKeptToken();

    QSettings m_settings;
    // Where the token is kept: the secret service, or memory once it proved unreachable.
    std::shared_ptr<SecretStore> m_secrets;
    // The secret service this store was made with; a sign-out erases the token there too.
    std::shared_ptr<SecretStore> m_persistent;
    bool m_secretsLoaded = false;
    bool m_retryingRead = false;
    bool m_warnedNotKept = false;
    // Why this run keeps a sign-in in memory only, once it does.
    SecretStore::Refusal m_notKeptBecause = SecretStore::Refusal::Missing;
    bool m_firstReadSettled = false;
    std::unique_ptr<FirstSecretRead> m_firstRead = std::make_unique<FirstSecretRead>();
    std::optional<QString> m_token;
    std::optional<QString> m_refusedToken;
    // Bumped by every sign-in and sign-out: only the latest one's outcome touches the mark.
    quint64 m_tokenChange = 0;
    // Lets a secret read that outlives its store notice.
    std::shared_ptr<int> m_lifetime = std::make_shared<int>(0);
};
