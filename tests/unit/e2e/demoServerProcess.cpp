/*
 * Runs the demo server as a child process: start() learns the port from its standard output,
 * origin() builds the address from that port, and the request log is collected from standard error
 * on demand. Nothing reads in the background, so the log grows only when logLines() or
 * waitForLogLine() is called.
 */
#include "demoServerProcess.h"

#include <QRegularExpression>
#include <QtTest/QTest>

DemoServerProcess::~DemoServerProcess()
{
    stop();
}

bool DemoServerProcess::start(const QString &program, const QString &seedPath,
                              std::chrono::milliseconds limit)
{
    // Port 0 lets the system pick a free port; the real number comes from the line matched below.
    m_process.start(program, {QStringLiteral("--port"), QStringLiteral("0"),
                              QStringLiteral("--seed"), seedPath});
    if (!m_process.waitForStarted(static_cast<int>(limit.count())))
        return false;
    static const QRegularExpression portLine(
        QStringLiteral("^listening on 127\\.0\\.0\\.1:(\\d+)$"));
    QByteArray output;
    const bool ended = QTest::qWaitFor(
        [&] {
            output += m_process.readAllStandardOutput();
            for (const QByteArray &line : output.split('\n')) {
                const QRegularExpressionMatch match =
                    portLine.match(QString::fromUtf8(line).trimmed());
                if (match.hasMatch())
                    m_port = match.captured(1).toInt();
            }
            // A process that has ended will print no port, so the wait stops early and start()
            // returns false.
            return m_port.has_value() || m_process.state() == QProcess::NotRunning;
        },
        static_cast<int>(limit.count()));
    return ended && m_port.has_value();
}

void DemoServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks politely first and kills only after three seconds; both waits are bounded.
    m_process.terminate();
    if (!m_process.waitForFinished(3000)) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

QString DemoServerProcess::origin() const
{
    return m_port ? QStringLiteral("http://127.0.0.1:%1").arg(*m_port) : QString();
}

QStringList DemoServerProcess::logLines()
{
    readLog();
    return m_logLines;
}

bool DemoServerProcess::waitForLogLine(const QString &line, std::chrono::milliseconds limit)
{
    // Each poll reads the log again, and only a whole line counts as a match.
    return QTest::qWaitFor([&] { return logLines().contains(line); },
                           static_cast<int>(limit.count()));
}

void DemoServerProcess::readLog()
{
    // Output can arrive in pieces, so an unfinished line waits for the next read: "a\nb" adds "a"
    // and keeps "b".
    m_pendingLog += m_process.readAllStandardError();
    qsizetype end = 0;
    while ((end = m_pendingLog.indexOf('\n')) >= 0) {
        m_logLines.append(QString::fromUtf8(m_pendingLog.left(end)).trimmed());
        m_pendingLog.remove(0, end + 1);
    }
}
