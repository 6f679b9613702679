#pragma once

#include "secretStore.h"

// The operating system's secret service through QtKeychain, under one service name.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service);

    // Unreachable when the service reports an error other than "not found"; Slow when it
    // stays silent for a few seconds (a keyring waiting for a prompt, a service starting).
    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<WriteResult> write(QString key, QString value) override;
    QCoro::Task<EraseOutcome> erase(QString key) override;

private:
    QString m_service;
};
