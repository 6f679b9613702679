#pragma once

#include "secretStore.h"

// The operating system's secret service through QtKeychain, under one service name.
class KeychainSecretStore : public SecretStore
{
public:
    explicit KeychainSecretStore(QString service);

    // Unreachable when the service reports an error other than "not found", or stays
    // silent for a few seconds (a keyring waiting for a prompt nobody can answer).
    QCoro::Task<ReadResult> read(QString key) override;
    void write(QString key, QString value) override;
    void erase(QString key) override;

private:
    QString m_service;
};
