#include "app/appShell.h"
#include "app/lockedFiles/banners/bannerService.h"
#include "app/lockedFiles/platform/platformLayer.h"
#include "app/lockedFiles/storage/localStore.h"
#include "app/lockedFiles/storage/myStorage.h"
#include "firstFrameReport.h"

#include <QApplication>
#include <QCoro/QCoroQml>
#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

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
    QCoro::waitFor(setupDefaultStorage());
    firstFrameReport::mark("store-defaults-and-token");

    // Theme, locale, translations, routes and the controller registrations; the app-wide
    // controller's start-up loading begins here and runs while the splash page shows.
    AppShell shell = AppShell::fromStore();
    firstFrameReport::mark("shell");

    QCoro::Qml::registerTypes();
    QQmlApplicationEngine engine;
    firstFrameReport::mark("engine");
    // Qt 6.4 does not look in the resource prefix of our QML module by itself.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/Main.qml")));
    firstFrameReport::mark("main-qml-loaded");
    if (engine.rootObjects().isEmpty())
        return 1;
    // bench/startup: only with KOVANTA_REPORT_FIRST_FRAME set.
    firstFrameReport::reportFirstFrameWhen(
        qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()),
        [&shell] { return shell.navigator().currentRoute() == QLatin1String("/splash"); });
    return app.exec();
}
