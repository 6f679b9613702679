#include "../common/benchCommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

// Launches the app and the bare window in turn, several times each, and compares the
// medians of their start-up times. Time is taken here, from QProcess::start to the child's
// "first-frame-ms" line, so both sides include exec, library loading and the pipe alike;
// the child's own figure (since the kernel started it, 10 ms ticks) is shown beside it.
namespace {
constexpr int firstFrameTimeoutMs = 30000;
constexpr int exitTimeoutMs = 10000;
const QByteArray reportPrefix = "first-frame-ms ";

struct Program
{
    const char *name;
    QString path;
    std::vector<double> launcherMs;
    std::vector<double> selfMs;
};

struct Sample
{
    double launcherMs;
    double selfMs;
};

// Each run starts as a first start: fresh home and config folders, no reachable server
// (a refused loopback port, over https as the app's own server is), nothing of the caller's
// session but its display settings.
QProcessEnvironment runEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!env.contains(QStringLiteral("KOVANTA_SERVER_URL")))
        env.insert(QStringLiteral("KOVANTA_SERVER_URL"), QStringLiteral("https://127.0.0.1:9"));
    env.insert(QStringLiteral("KOVANTA_REPORT_FIRST_FRAME"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    return env;
}

std::optional<Sample> runOnce(const Program &program)
{
    QTemporaryDir home;
    if (!home.isValid())
        return std::nullopt;
    QProcess child;
    child.setProcessEnvironment(runEnvironment(home.path()));
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer sinceLaunch;
    sinceLaunch.start();
    child.start(program.path, {});
    std::optional<Sample> sample;
    while (!sample && child.waitForReadyRead(firstFrameTimeoutMs)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith(reportPrefix)) {
                const double launcherMs = sinceLaunch.nsecsElapsed() / 1e6;
                sample = Sample{launcherMs, line.mid(reportPrefix.size()).toDouble()};
                break;
            }
        }
    }
    if (!child.waitForFinished(exitTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        std::fprintf(stderr, "%s: did not quit after its first frame\n", program.name);
        return std::nullopt;
    }
    if (!sample) {
        std::fprintf(stderr, "%s: no first frame reported (%s)\n", program.name,
                     qPrintable(child.errorString()));
        return std::nullopt;
    }
    // A run that crashed on its way out is no sample: its figure would hide the crash.
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
        std::fprintf(stderr, "%s: %s %d after its first frame\n", program.name,
                     child.exitStatus() == QProcess::NormalExit ? "exit code" : "crashed, signal",
                     child.exitCode());
        return std::nullopt;
    }
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}
} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "Start-up to first splash frame of kovanta against a bare ApplicationWindow.",
        "Timed runs of each program", "7");
    commandLine.process(app);
    const int runs = commandLine.runCount();

    std::vector<Program> programs{{"app", QStringLiteral(KOVANTA_APP_BINARY), {}, {}},
                                  {"bare", QStringLiteral(KOVANTA_BARE_WINDOW_BINARY), {}, {}}};
    // One untimed run each fills the file cache; then the two alternate so that load on the
    // machine falls on both alike.
    for (const Program &program : programs)
        if (!runOnce(program))
            return 1;
    for (int run = 1; run <= runs; ++run) {
        for (Program &program : programs) {
            const std::optional<Sample> sample = runOnce(program);
            if (!sample)
                return 1;
            program.launcherMs.push_back(sample->launcherMs);
            program.selfMs.push_back(sample->selfMs);
            std::printf("%-4s run %d: %7.1f ms (self-reported %.0f ms)\n", program.name, run,
                        sample->launcherMs, sample->selfMs);
        }
    }
    for (const Program &program : programs)
        std::printf("%-4s median: %7.1f ms (self-reported %.0f ms)\n", program.name,
                    median(program.launcherMs), median(program.selfMs));
    std::printf("ratio: %.2f\n", median(programs[0].launcherMs) / median(programs[1].launcherMs));
    return 0;
}
