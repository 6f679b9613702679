/*
 * Keeps one process-wide hooks pointer in a function-local static, built on first use and null
 * until set.
 */
#include "sessionHooks.h"

namespace {
std::shared_ptr<SessionHooks> &installedHooks()
{
    static std::shared_ptr<SessionHooks> hooks;
    return hooks;
}
} // namespace

std::shared_ptr<SessionHooks> sessionHooks()
{
    return installedHooks();
}

void setSessionHooks(std::shared_ptr<SessionHooks> hooks)
{
    installedHooks() = std::move(hooks);
}
