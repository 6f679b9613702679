#include "memorySecretStore.h"

QCoro::Task<SecretStore::ReadResult> MemorySecretStore::read(QString key)
{
    const auto found = m_values.constFind(key);
    if (found == m_values.constEnd())
        co_return ReadResult{Outcome::NotFound, {}};
    co_return ReadResult{Outcome::Found, *found};
}

QCoro::Task<bool> MemorySecretStore::write(QString key, QString value)
{
    m_values.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemorySecretStore::erase(QString key)
{
    m_values.remove(key);
    co_return true;
}
