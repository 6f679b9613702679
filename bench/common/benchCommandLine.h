#pragma once

// The command line every benchmark reads: its description, --help, "--runs n" and its own
// options, each valued option's help ending in its default.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>

#include <algorithm>
#include <initializer_list>

namespace benchCommandLine {

// An option taking a value, its help saying the default: "Units of the brand (10000)."
inline QCommandLineOption valued(const char *name, const char *help, const char *valueName,
                                 const char *defaultValue)
{
    return QCommandLineOption(
        QString::fromLatin1(name),
        QStringLiteral("%1 (%2).").arg(QString::fromUtf8(help), QString::fromLatin1(defaultValue)),
        QString::fromLatin1(valueName), QString::fromLatin1(defaultValue));
}

class CommandLine
{
public:
    CommandLine(const char *description, const char *runsHelp, const char *runsDefault)
        : runs(valued("runs", runsHelp, "n", runsDefault))
    {
        parser.setApplicationDescription(QString::fromUtf8(description));
        parser.addHelpOption();
    }

    // Adds the options in that order ("--runs" first unless it is among them) and reads the
    // command line; --help and a wrong option end the process there.
    void process(const QCoreApplication &app,
                 std::initializer_list<QCommandLineOption> options = {})
    {
        const bool runsAmong = std::any_of(options.begin(), options.end(), [&](const auto &o) {
            return o.names() == runs.names();
        });
        if (!runsAmong)
            parser.addOption(runs);
        for (const QCommandLineOption &option : options)
            parser.addOption(option);
        parser.process(app);
    }

    int runCount() const { return count(runs); }
    // The option's whole number, at least `least`.
    int count(const QCommandLineOption &option, int least = 1) const
    {
        return std::max(least, parser.value(option).toInt());
    }
    // The option's number, at least `least`.
    double number(const QCommandLineOption &option, double least) const
    {
        return std::max(least, parser.value(option).toDouble());
    }

    QCommandLineParser parser;
    const QCommandLineOption runs;
};

} // namespace benchCommandLine
