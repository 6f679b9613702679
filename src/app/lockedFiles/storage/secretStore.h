#pragma once

#include <QCoro/QCoroTask>
#include <QString>

// Where secrets (the sign-in token) are kept: the operating system's secret service,
// or memory when there is none (and in tests).
class SecretStore
{
public:
    enum class Outcome { Found, NotFound, Unreachable };
    struct ReadResult
    {
        Outcome outcome = Outcome::NotFound;
        QString value;
    };

    virtual ~SecretStore() = default;

    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    // Started, not awaited: the value in use is kept in memory by the local store.
    virtual void write(QString key, QString value) = 0;
    virtual void erase(QString key) = 0;
};
