#pragma once

// Stand-ins for what the app frame provides, for tests of services and controllers:
//
//     BannerRecorder banners;          // an app-wide BannerService; banners.shown() lists them
//     TemporaryLocalStore store;       // a fresh local store in a temp folder, token in memory
//     InstalledFakeHooks hooks;        // the sign-out's screen steps, recorded
//     ...
//     EXPECT_EQ(banners.shown(), (std::vector<Banner>{{"error", "Server Not Available!"}}));
//     EXPECT_EQ(hooks->calls(), (std::vector<std::string>{"resetButtonState", ...}));

#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/storage/localStore.h"
#include "app/lockedFiles/storage/memorySecretStore.h"
#include "app/lockedFiles/storage/sessionHooks.h"

#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

struct Banner
{
    std::string kind; // "success", "warning", "error", "retry", "network"
    std::string text;
    bool operator==(const Banner &) const = default;
};
std::ostream &operator<<(std::ostream &out, const Banner &banner);

// Owns the app-wide BannerService and records every banner asked for.
class BannerRecorder
{
public:
    BannerRecorder();
    const std::vector<Banner> &shown() const { return m_shown; }
    // Each banner as "kind: text", in order.
    std::vector<std::string> lines() const;
    void clear() { m_shown.clear(); }

private:
    BannerService m_service;
    std::vector<Banner> m_shown;
};

// Records the sign-out's calls by name: "confirmLogout", "resetButtonState",
// "resetDashboard", "showSplashPage". confirmLogout answers confirmAnswer.
class FakeSessionHooks : public SessionHooks
{
public:
    QCoro::Task<bool> confirmLogout() override;
    void resetButtonState() override;
    void resetDashboard() override;
    void showSplashPage() override;

    const std::vector<std::string> &calls() const { return m_calls; }
    int splashCount() const;
    bool confirmAnswer = true;

private:
    std::vector<std::string> m_calls;
};

// Installs a FakeSessionHooks as the session hooks while it lives.
class InstalledFakeHooks
{
public:
    explicit InstalledFakeHooks(bool confirmAnswer = true);
    ~InstalledFakeHooks();
    FakeSessionHooks *operator->() const { return m_hooks.get(); }
    FakeSessionHooks &operator*() const { return *m_hooks; }

private:
    std::shared_ptr<FakeSessionHooks> m_hooks;
};

// Installs a local store over a fresh temporary settings file and an in-memory secret
// store (reachable through secrets()); uninstalls it again when destroyed.
class TemporaryLocalStore
{
public:
    TemporaryLocalStore();
    explicit TemporaryLocalStore(std::shared_ptr<SecretStore> secrets);
    ~TemporaryLocalStore();

    LocalStore &store() const { return *LocalStore::current(); }
    QString settingsPath() const;
    // The in-memory secret store, or null when another one was given.
    MemorySecretStore *secrets() const { return m_memory.get(); }
    // A second store over the same files, as the next run of the app would open it.
    void reopen();
    // The same with another secret store from now on (a start whose secret service is slow).
    void reopenWith(std::shared_ptr<SecretStore> secrets);

private:
    QTemporaryDir m_folder;
    std::shared_ptr<SecretStore> m_secrets;
    std::shared_ptr<MemorySecretStore> m_memory;
};

// A secret service that holds every read until the test answers (or never, when it does
// not): a start whose token read is still on its way. The value lives in `kept`.
class HeldSecretStore final : public SecretStore
{
public:
    HeldSecretStore();

    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<WriteResult> write(QString key, QString value) override;
    QCoro::Task<EraseOutcome> erase(QString key) override;

    // Answers the waiting reads, and every later one, with outcome (Found: the kept value).
    void answer(Outcome outcome);

    MemorySecretStore kept;
    int readCount = 0;

private:
    std::optional<Outcome> m_outcome;
    QTimer m_answerTime;
};
