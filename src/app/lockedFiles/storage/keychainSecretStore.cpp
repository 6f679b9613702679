#include "keychainSecretStore.h"

#include "storageLog.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <chrono>
#include <optional>
#include <qt6keychain/keychain.h>

namespace {
using Refusal = SecretStore::Refusal;

// How long a read or an erase may stay silent before it counts as slow (a keyring waiting for
// a prompt, a service still starting). A write waits as long as it takes: its prompt may be
// the keyring's unlock dialog, and the token is in memory meanwhile.
constexpr std::chrono::milliseconds patience{5000};
constexpr std::chrono::milliseconds noPatience{-1};

// The keyring names its cause in words only: "Cannot create an item in a locked collection".
// A missing one shows as no backend, no D-Bus ("Cannot autolaunch D-Bus ..."), a service name
// nobody provides, or no collection ("Object does not exist at path ...").
Refusal refusalOf(const QKeychain::Job &job)
{
    const QString text = job.errorString();
    if (job.error() == QKeychain::NoBackendAvailable || job.error() == QKeychain::NotImplemented ||
        text.contains(QLatin1String("org.freedesktop.secrets")) ||
        text.contains(QLatin1String("D-Bus"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("does not exist")))
        return Refusal::Missing;
    if (text.contains(QLatin1String("locked"), Qt::CaseInsensitive))
        return Refusal::Locked;
    return Refusal::Refused;
}

// Jobs delete themselves when done; only the outcome is logged, never the value. Starts the
// job and waits for it, wait at most: nothing when it stayed silent or went.
QCoro::Task<std::optional<QKeychain::Error>> run(QPointer<QKeychain::Job> job, const char *what,
                                                 std::chrono::milliseconds wait)
{
    job->start();
    const auto finished = co_await qCoro(job.data(), &QKeychain::Job::finished, wait);
    if (!finished || !job) {
        qCWarning(lcStorage) << "secret store" << what << "not answered";
        co_return std::nullopt;
    }
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
        qCWarning(lcStorage).noquote()
            << "secret store" << what << "failed:" << job->error() << job->errorString();
    co_return job->error();
}
} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service))
{}

QCoro::Task<SecretStore::ReadResult> KeychainSecretStore::read(QString key)
{
    QPointer<QKeychain::ReadPasswordJob> job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    job->start();
    const auto finished = co_await qCoro(job.data(), &QKeychain::Job::finished, patience);
    if (!finished)
        co_return ReadResult{Outcome::Slow, {}};
    if (!job)
        co_return ReadResult{Outcome::Unreachable, {}};
    switch (job->error()) {
    case QKeychain::NoError:
        co_return ReadResult{Outcome::Found, job->textData()};
    case QKeychain::EntryNotFound:
        co_return ReadResult{Outcome::NotFound, {}};
    default:
        qCWarning(lcStorage).noquote()
            << "secret store unreachable:" << job->error() << job->errorString();
        co_return ReadResult{Outcome::Unreachable, {}, refusalOf(*job)};
    }
}

QCoro::Task<SecretStore::WriteResult> KeychainSecretStore::write(QString key, QString value)
{
    QPointer<QKeychain::WritePasswordJob> job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    const std::optional<QKeychain::Error> error = co_await run(job.data(), "write", noPatience);
    if (error == QKeychain::NoError)
        co_return WriteResult{true};
    co_return WriteResult{false, error && job ? refusalOf(*job) : Refusal::Refused};
}

QCoro::Task<SecretStore::EraseOutcome> KeychainSecretStore::erase(QString key)
{
    // A locked collection answers a delete as done and a read as "not found", while it still
    // holds the value; only a write is refused there. So the value is first overwritten with
    // nothing (a blank token signs no one in), which proves the collection open, then deleted.
    const WriteResult blanked = co_await write(key, QString());
    if (!blanked.stored)
        co_return EraseOutcome::Unreachable;
    QPointer<QKeychain::DeletePasswordJob> job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    const std::optional<QKeychain::Error> error = co_await run(job.data(), "erase", patience);
    if (!error)
        co_return job ? EraseOutcome::Slow : EraseOutcome::Unreachable;
    switch (*error) {
    case QKeychain::NoError:
        co_return EraseOutcome::Erased;
    case QKeychain::EntryNotFound:
        co_return EraseOutcome::NotFound;
    default:
        co_return EraseOutcome::Unreachable;
    }
}
