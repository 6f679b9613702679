/*
 * Keeps secrets in a hash that ends with the object, behind the same interface as a lasting store,
 * so LocalStore can switch to it during a run.
 */
#pragma once

#include "secretStore.h"

#include <QHash>

// Secrets for this run only.
class MemorySecretStore : public SecretStore
{
public:
    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<WriteResult> write(QString key, QString value) override;
    QCoro::Task<EraseOutcome> erase(QString key) override;

    bool contains(const QString &key) const { return m_values.contains(key); }
    // Empty for a missing key too; contains tells the two apart.
    QString value(const QString &key) const { return m_values.value(key); }

private:
    QHash<QString, QString> m_values;
};
