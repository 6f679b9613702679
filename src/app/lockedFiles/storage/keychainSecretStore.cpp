#include "keychainSecretStore.h"

#include "storageLog.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <chrono>
#include <qt6keychain/keychain.h>

namespace {
constexpr std::chrono::seconds readPatience{5};

// Jobs delete themselves when done; only the outcome is logged, never the value.
void logFailure(QKeychain::Job *job, const char *what)
{
    QObject::connect(job, &QKeychain::Job::finished, job, [what](QKeychain::Job *done) {
        if (done->error() != QKeychain::NoError && done->error() != QKeychain::EntryNotFound)
            qCWarning(lcStorage).noquote()
                << "secret store" << what << "failed:" << done->errorString();
    });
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
    if (!finished || !job)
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

void KeychainSecretStore::write(QString key, QString value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    logFailure(job, "write");
    job->start();
}

void KeychainSecretStore::erase(QString key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    logFailure(job, "erase");
    job->start();
}
