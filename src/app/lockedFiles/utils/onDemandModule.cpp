#include "onDemandModule.h"

#include "onDemandModuleDir.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <map>
#include <mutex>
#include <string>

namespace {
// Beside the executable first (the app as shipped), then where the build put the modules
// (tests and benchmarks run from other folders of the build).
QStringList searchDirs()
{
    QStringList dirs;
    if (QCoreApplication::instance())
        dirs.append(QCoreApplication::applicationDirPath());
    dirs.append(QStringLiteral(KOVANTA_ON_DEMAND_DIR));
    return dirs;
}

QFunctionPointer load(const char *module, const char *symbol)
{
    QString reasons;
    for (const QString &dir : searchDirs()) {
        // Never unloaded: its code stays in use for the rest of the run.
        auto *library = new QLibrary(dir + QStringLiteral("/lib") + QLatin1String(module) +
                                     QStringLiteral(".so"));
        if (library->load()) {
            if (QFunctionPointer found = library->resolve(symbol))
                return found;
        }
        reasons += QLatin1Char('\n') + library->errorString();
        delete library;
    }
    qFatal("module %s cannot be loaded:%s", module, qPrintable(reasons));
}
} // namespace

void *onDemandModule::entry(const char *module, const char *symbol)
{
    static std::mutex guard;
    static std::map<std::string, QFunctionPointer> loaded;
    const std::lock_guard lock(guard);
    const std::string key = std::string(module) + '/' + symbol;
    auto found = loaded.find(key);
    if (found == loaded.end())
        found = loaded.emplace(key, load(module, symbol)).first;
    return reinterpret_cast<void *>(found->second);
}
