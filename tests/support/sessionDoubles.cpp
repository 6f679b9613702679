/*
 * Replaces session services with doubles that record calls and banners as plain values and keep
 * secrets in memory. InstalledFakeHooks and TemporaryLocalStore install theirs when built and
 * remove them when destroyed, so they must live as long as the code that uses them.
 * HeldSecretStore parks reads on a timer until answer() decides their outcome.
 */
#include "sessionDoubles.h"

#include <QCoro/QCoroTimer>
#include <algorithm>

std::ostream &operator<<(std::ostream &out, const Banner &banner)
{
    return out << banner.kind << ": \"" << banner.text << '"';
}

BannerRecorder::BannerRecorder()
{
    QObject::connect(&m_service, &BannerService::bannerRequested, &m_service,
                     [this](const QString &kind, const QString &text) {
                         m_shown.push_back({kind.toStdString(), text.toStdString()});
                     });
}

InstalledFakeHooks::InstalledFakeHooks(bool confirmAnswer)
    : m_hooks(std::make_shared<FakeSessionHooks>())
{
    // Set before the hooks are installed, so the first question already gets this answer.
    m_hooks->confirmAnswer = confirmAnswer;
    setSessionHooks(m_hooks);
}

InstalledFakeHooks::~InstalledFakeHooks()
{
    setSessionHooks(nullptr);
}

QCoro::Task<bool> FakeSessionHooks::confirmLogout()
{
    m_calls.emplace_back("confirmLogout");
    co_return confirmAnswer;
}

void FakeSessionHooks::resetButtonState()
{
    m_calls.emplace_back("resetButtonState");
}

void FakeSessionHooks::resetDashboard()
{
    m_calls.emplace_back("resetDashboard");
}

void FakeSessionHooks::showSplashPage()
{
    m_calls.emplace_back("showSplashPage");
}

int FakeSessionHooks::splashCount() const
{
    // Counts by text, so it must match the name showSplashPage() records.
    return int(std::count(m_calls.begin(), m_calls.end(), "showSplashPage"));
}

TemporaryLocalStore::TemporaryLocalStore()
    : TemporaryLocalStore(nullptr)
{}

TemporaryLocalStore::TemporaryLocalStore(std::shared_ptr<SecretStore> secrets)
    : m_secrets(std::move(secrets))
{
    // m_memory is set only for the built-in store; a store given by the caller leaves it null.
    if (!m_secrets) {
        m_memory = std::make_shared<MemorySecretStore>();
        m_secrets = m_memory;
    }
    reopen();
}

TemporaryLocalStore::~TemporaryLocalStore()
{
    // This runs before the members are destroyed, so the store is closed while its folder still
    // exists.
    LocalStore::install(nullptr);
}

QString TemporaryLocalStore::settingsPath() const
{
    return m_folder.filePath(QStringLiteral("store.ini"));
}

void TemporaryLocalStore::reopenWith(std::shared_ptr<SecretStore> secrets)
{
    m_secrets = std::move(secrets);
    m_memory.reset();
    reopen();
}

void TemporaryLocalStore::reopen()
{
    LocalStore::install(nullptr); // the old one writes its file out first
    // The path and the secrets stay the same, so saved values carry over as in a restart of the
    // app.
    LocalStore::install(std::make_unique<LocalStore>(settingsPath(), m_secrets));
}

std::vector<std::string> BannerRecorder::lines() const
{
    std::vector<std::string> lines;
    for (const Banner &banner : m_shown)
        lines.push_back(banner.kind + ": " + banner.text);
    return lines;
}

HeldSecretStore::HeldSecretStore()
{
    // Running, so reads wait on it; answer() makes it fire at once.
    m_answerTime.setSingleShot(true);
    // Long enough that it does not fire by itself during a test.
    m_answerTime.start(std::chrono::hours(24));
}

QCoro::Task<SecretStore::ReadResult> HeldSecretStore::read(QString key)
{
    ++readCount;
    // Once answered, later reads skip the wait and get the same outcome.
    if (!m_outcome)
        co_await &m_answerTime;
    // The outcome is set by now, because answer() stores it before it restarts the timer. Anything
    // but Found returns an empty value without asking the kept store.
    if (*m_outcome != Outcome::Found)
        co_return ReadResult{*m_outcome, {}};
    co_return co_await kept.read(key);
}

QCoro::Task<SecretStore::WriteResult> HeldSecretStore::write(QString key, QString value)
{
    // Writes are not held back, so a value written while a read waits is what that read finds if
    // answered Found.
    co_return co_await kept.write(key, value);
}

QCoro::Task<SecretStore::EraseOutcome> HeldSecretStore::erase(QString key)
{
    co_return co_await kept.erase(key);
}

void HeldSecretStore::answer(Outcome outcome)
{
    m_outcome = outcome;
    // Fires from the event loop and not inside this call, so waiting reads resume after answer()
    // has returned.
    m_answerTime.start(0);
}
