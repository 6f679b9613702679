#include "keychainSecretStore.h"

#include "storageLog.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <chrono>
#include <qt6keychain/keychain.h>

namespace {
constexpr std::chrono::seconds readPatience{5};

// Jobs delete themselves when done; only the outcome is logged, never the value. A job
// the service never answers stays pending, and so does its caller's task.
QCoro::Task<bool> finish(QKeychain::Job *started, const char *what)
{
    QPointer<QKeychain::Job> job = started;
    job->start();
    co_await qCoro(job.data(), &QKeychain::Job::finished);
    if (!job)
        co_return false;
    const bool ok = job->error() == QKeychain::NoError ||
                    (job->error() == QKeychain::EntryNotFound && qstrcmp(what, "erase") == 0);
    if (!ok)
        qCWarning(lcStorage).noquote() << "secret store" << what << "failed:" << job->errorString();
    co_return ok;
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
    const auto finished = co_await qCoro(job.data(), &QKeychain::Job::finished,
                                         std::chrono::milliseconds(readPatience));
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
        qCWarning(lcStorage).noquote() << "secret store unreachable:" << job->errorString();
        co_return ReadResult{Outcome::Unreachable, {}};
    }
}

QCoro::Task<bool> KeychainSecretStore::write(QString key, QString value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    co_return co_await finish(job, "write");
}

QCoro::Task<bool> KeychainSecretStore::erase(QString key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    co_return co_await finish(job, "erase");
}
