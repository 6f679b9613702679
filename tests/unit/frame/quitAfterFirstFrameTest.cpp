// The real app, started and quit right after its first frame, over and over: what start-up
// began aside (the TLS load, the token read) must have ended before the application object
// goes, so no run may end in a crash. And a refused server address is said on stderr.
#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int runs = 30;
constexpr int runsAtOnce = 3;
constexpr int runLimitMs = 60000;

// A loopback port nothing listens on.
int closedPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

// One run of the app as a first start: its own home, no reachable server, quitting once its
// first frame is out.
class AppRun
{
public:
    explicit AppRun(const QString &serverUrl)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString home = m_home.path();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("KOVANTA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        env.insert(QStringLiteral("KOVANTA_SERVER_URL"), serverUrl);
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
        m_process.setProcessEnvironment(env);
        m_process.start(QStringLiteral(KOVANTA_APP_BINARY), {});
    }

    // How the run ended: "exit 0", "exit 1", "signal 6", "did not end".
    std::string ending()
    {
        if (!m_process.waitForFinished(runLimitMs)) {
            m_process.kill();
            m_process.waitForFinished();
            return "did not end";
        }
        return (m_process.exitStatus() == QProcess::NormalExit ? "exit " : "signal ") +
               std::to_string(m_process.exitCode());
    }
    QByteArray output() { return m_process.readAllStandardOutput(); }
    QByteArray errors() { return m_process.readAllStandardError(); }

private:
    QTemporaryDir m_home;
    QProcess m_process;
};

TEST(QuitAfterFirstFrame, NoRunCrashes)
{
    // Over https, as to the shop's own server, so the TLS library loads after the first frame.
    const QString serverUrl = QStringLiteral("https://127.0.0.1:%1").arg(closedPort());
    int ended = 0;
    while (ended < runs) {
        std::vector<std::unique_ptr<AppRun>> batch;
        for (int i = 0; i < runsAtOnce && ended + i < runs; ++i)
            batch.push_back(std::make_unique<AppRun>(serverUrl));
        for (const auto &run : batch) {
            const std::string ending = run->ending();
            EXPECT_EQ(ending, "exit 0") << "run " << ended + 1 << ":\n"
                                        << run->errors().right(2000).toStdString();
            EXPECT_TRUE(run->output().contains("first-frame-ms ")) << "run " << ended + 1;
            ++ended;
        }
    }
}

TEST(QuitAfterFirstFrame, ARefusedServerAddressIsSaidOnStderr)
{
    AppRun run(QStringLiteral("http://192.0.2.1"));
    EXPECT_EQ(run.ending(), "exit 0");
    EXPECT_TRUE(run.errors().contains(
        "kovanta: Server address refused: KOVANTA_SERVER_URL=http://192.0.2.1 is neither https "
        "nor http on this machine (127.0.0.1, localhost). Nothing is sent.\n"));
}
} // namespace
