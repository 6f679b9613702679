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
    // Why the service would not keep or give a value: its collection is locked, it refused,
    // or there is no service at all.
    enum class Refusal { Locked, Refused, Missing };
    struct ReadResult
    {
        Outcome outcome = Outcome::NotFound;
        QString value;
        Refusal refusal = Refusal::Missing; // why, when Unreachable
    };
    struct WriteResult
    {
        bool stored = false;
        Refusal refusal = Refusal::Refused; // why, when not stored
    };
    // Neither Erased nor NotFound proves the value gone: a locked keyring answers a delete as
    // done and finds nothing, yet holds the value once unlocked. The local store reads back
    // before it counts an erase as done; a store that knows such quirks works round them.
    enum class EraseOutcome { Erased, NotFound, Unreachable, Slow };

    virtual ~SecretStore() = default;

    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    // Callers need not wait: the value in use is kept in memory by the local store, which
    // only looks at the outcome.
    virtual QCoro::Task<WriteResult> write(QString key, QString value) = 0;
    virtual QCoro::Task<EraseOutcome> erase(QString key) = 0;
};
