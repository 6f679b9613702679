#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

// The real demo server binary as a child process on a free loopback port. It is killed when
// this object goes, so a failed test never leaves it running.
//
//     DemoServerProcess server;
//     ASSERT_TRUE(server.start(devserverPath, seedPath));   // waits for "listening on ..."
//     qputenv("KOVANTA_SERVER_URL", server.origin().toUtf8());
//     EXPECT_TRUE(server.waitForLogLine("POST /kovanta/_api/entry/logOut 200"));
class DemoServerProcess
{
public:
    DemoServerProcess() = default;
    DemoServerProcess(const DemoServerProcess &) = delete;
    DemoServerProcess &operator=(const DemoServerProcess &) = delete;
    ~DemoServerProcess();

    // Starts it and waits (bounded) for its port line; false when it did not come.
    bool start(const QString &program, const QString &seedPath,
               std::chrono::milliseconds limit = std::chrono::seconds(10));
    void stop();

    // "http://127.0.0.1:<port>"; empty before a start.
    QString origin() const;
    // Its request log so far, one "METHOD /path status" a line, and what else it wrote to
    // stderr (a start failure's reason).
    QStringList logLines();
    // Waits (bounded) for a log line equal to line.
    bool waitForLogLine(const QString &line,
                        std::chrono::milliseconds limit = std::chrono::seconds(5));

private:
    void readLog();

    QProcess m_process;
    std::optional<int> m_port;
    QByteArray m_pendingLog;
    QStringList m_logLines;
};
