#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Where secrets (the sign-in token) are kept: the operating system's secret service,
// or memory when there is none (and in tests).
class SecretStore
{
public:
    // Slow: no answer yet (a keyring waiting for a prompt, a service still starting); the
    // value may well be there, so a slow read is asked again rather than taken as absent.
    enum class Outcome { Found, NotFound, Unreachable, Slow };
    struct ReadResult
    {
        Outcome outcome = Outcome::NotFound;
        QString value;
    };

    virtual ~SecretStore() = default;

    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    // True when the value is stored (erased). Callers need not wait: the value in use is
    // kept in memory by the local store, which only looks at the outcome.
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    virtual QCoro::Task<bool> erase(QString key) = 0;
};
