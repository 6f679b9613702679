#include "firstFrameReport.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

// Baseline for bench/startup: the same application class, style and window size as the
// app, nothing else.
int main(int argc, char *argv[])
{
    firstFrameReport::mark("main");
    QApplication app(argc, argv);
    firstFrameReport::mark("application");
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlApplicationEngine engine;
    firstFrameReport::mark("engine");
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/KovantaBareWindow/BareWindow.qml")));
    firstFrameReport::mark("main-qml-loaded");
    if (engine.rootObjects().isEmpty())
        return 1;
    firstFrameReport::reportFirstFrameWhen(
        qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst()), [] { return true; });
    return app.exec();
}
