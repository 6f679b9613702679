/*
 * Answers from a hash at once, so a caller gets neither Slow nor Unreachable from here.
 */
#include "memorySecretStore.h"

QCoro::Task<SecretStore::ReadResult> MemorySecretStore::read(QString key)
{
    const auto found = m_values.constFind(key);
    // Only a missing key is NotFound; a stored empty text is Found.
    if (found == m_values.constEnd())
        co_return ReadResult{Outcome::NotFound, {}};
    co_return ReadResult{Outcome::Found, *found};
}

QCoro::Task<SecretStore::WriteResult> MemorySecretStore::write(QString key, QString value)
{
    m_values.insert(key, value);
    co_return WriteResult{true};
}

QCoro::Task<SecretStore::EraseOutcome> MemorySecretStore::erase(QString key)
{
    // Erasing the same key twice gives Erased, then NotFound.
    co_return m_values.remove(key) > 0 ? EraseOutcome::Erased : EraseOutcome::NotFound;
}
