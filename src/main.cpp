#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

int main(int argc, char *argv[])
{
    // A QApplication, not a QGuiApplication: charts and printing need widgets.
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Kovanta"));
    QApplication::setOrganizationDomain(QStringLiteral("kovanta.app"));
    QApplication::setApplicationName(QStringLiteral("Kovanta"));
    QApplication::setApplicationVersion(QStringLiteral(KOVANTA_APP_VERSION));
    QQuickStyle::setStyle(QStringLiteral("Material"));

    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app,
        [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kovanta/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}
