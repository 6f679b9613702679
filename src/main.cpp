#include "app/appShell.h"
#include "app/lockedFiles/api/tlsLoading.h"
#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/platform/platformLayer.h"
#include "app/lockedFiles/storage/localStore.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "app/lockedFiles/utils/pageIncubation.h"
#include "app/lockedFiles/utils/runAside.h"
#include "app/modules/splash/controllers/splashLogo.h"
#include "app/routes/openRoute.h"
#include "app/theme/idleCaret.h"
#include "firstFrameReport.h"

#include <QApplication>
#include <QCoro/QCoroQml>
#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>
#include <functional>
#include <memory>
#include <utility>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

namespace {
constexpr int noFrameFallbackMs = 500;

void startOnceAfterFirstFrame(QQuickWindow *window, QObject *context, std::function<void()> step)
{
    auto once = std::make_shared<std::function<void()>>(std::move(step));
    auto runOnce = [once] {
        if (*once)
            std::exchange(*once, nullptr)();
    };
    if (window != nullptr)
        // frameSwapped may come from the render thread: the step runs on this one.
        QObject::connect(window, &QQuickWindow::frameSwapped, context, runOnce,
                         Qt::QueuedConnection);
    QTimer::singleShot(noFrameFallbackMs, context, runOnce);
}

// What start-up began aside ends before the application object goes, however soon the run
// is quit: the TLS load (and any answer still being parsed) runs on threads that use Qt's
// globals, and the store, whose token read may still be under way, goes now rather than
// after the application.
void endStartUpWork()
{
    waitForAsideWork();
    LocalStore::install(nullptr);
}
} // namespace

int main(int argc, char *argv[])
{
    // A QApplication, not a QGuiApplication: charts and printing need widgets.
    firstFrameReport::mark("main");
    QApplication app(argc, argv);
    firstFrameReport::mark("application");
    QApplication::setOrganizationName(QStringLiteral("Kovanta"));
    QApplication::setOrganizationDomain(QStringLiteral("kovanta.app"));
    QApplication::setApplicationName(QStringLiteral("Kovanta"));
    QApplication::setApplicationVersion(QStringLiteral(KOVANTA_APP_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // A caret left in a field stops blinking after a while, so the window at rest draws nothing.
    IdleCaret idleCaret;

    // The one banner queue of the run; QML's BannerService singleton is this object.
    BannerService banners;
    firstFrameReport::mark("banners");

    // Firebase and notifications where the platform has them (nothing on the desktop), then
    // the store with its defaults; the shell starts only after both.
    if (!QCoro::waitFor(PlatformLayer::current().prepare()))
        return 1;
    firstFrameReport::mark("platform");
    LocalStore::install(LocalStore::createDefault());
    firstFrameReport::mark("store-open");
    // The token is read behind the splash page (startTokenRead below); whatever goes by it
    // waits for that read (waitForStoredToken).
    writeDefaultStorage();
    splashLogo::preload(getMyStorage(QStringLiteral("isDarkMode")).toBool());
    firstFrameReport::mark("store-defaults");

    // The TLS library is loaded once the first frame is out: the start-up loading's first
    // request waits for it.
    holdTlsLoading();
    // Theme, locale, translations, routes and the controller registrations; the app-wide
    // controller's start-up loading begins here and runs while the splash page shows.
    AppShell shell = AppShell::fromStore();
    firstFrameReport::mark("shell");
    openRouteOnDashboard(shell.navigator(), openRouteArgument(QApplication::arguments()));

    QCoro::Qml::registerTypes();
    QQmlApplicationEngine engine;
    firstFrameReport::mark("engine");
    // Qt 6.4 does not look in the resource prefix of our QML module by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    splashLogo::installIn(engine);
    pageIncubation::installIn(engine);
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/Main.qml")));
    firstFrameReport::mark("main-qml-loaded");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    AppShell::guardClosing(window);
    // The secret service (its libraries and its round trip) is asked once the first frame
    // is out, or after a short while should no frame come; the TLS library loads then too.
    startOnceAfterFirstFrame(window, &app, [] {
        startTokenRead();
        startTlsLoading();
    });
    // bench/startup: only with KOVANTA_REPORT_FIRST_FRAME set.
    firstFrameReport::reportFirstFrameWhen(
        window, [&shell] { return shell.navigator().currentRoute() == QLatin1String("/splash"); });
    const int exitCode = app.exec();
    endStartUpWork();
    return exitCode;
}
