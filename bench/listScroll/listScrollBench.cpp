#include "../common/benchApplication.h"
#include "../common/benchCommandLine.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "../common/benchSession.h"
#include "app/lockedFiles/listPage/listTab.h"
#include "app/modules/loginControls/controllers/loginControlsController.h"
#include "support/testServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

// Scrolls the staff-logins page (its real row delegate in its real list area, 1000 rows) from
// top to end at a steady speed, and a bare ListView of one Text per row over as many rows, in
// the same window, alternating the two. Each frame is timed from the scroll step to the swap
// of the frame it caused. The figures: 95th percentile and worst frame of each side (the first
// frame of a pass left out of the worst), then the ratio of the 95th percentiles.
namespace {
using namespace std::chrono_literals;

constexpr int recordCount = 1000;

// One answer for both of the page's list requests: each record is a staff login that also
// carries its access level's keys, so the levels tab reads it too and the order in which the
// two requests arrive does not matter.
ScriptedAnswer staffAnswer()
{
    return benchPages::uncompressed(ScriptedAnswer::fromJson(
        benchPages::listAnswer(benchPages::staffDocs(KOVANTA_STAFF_FIXTURE, recordCount))));
}

using benchQuick::findItem;
using benchQuick::median;
using benchQuick::percentile;
using benchQuick::waitFor;
using benchQuick::waitForSwap;

struct Pass
{
    double firstMs = 0;
    std::vector<double> frameMs; // after the first
};

// From the top to the end, stepPx per frame; each frame timed from its step to its swap.
std::optional<Pass> scrollThrough(QQuickWindow *window, QQuickItem *list, double stepPx)
{
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    window->update();
    if (!waitForSwap(window))
        return std::nullopt;
    Pass pass;
    bool first = true;
    while (!list->property("atYEnd").toBool()) {
        const double originY = list->property("originY").toDouble();
        const double endY = originY + list->property("contentHeight").toDouble() - list->height();
        const double nextY = std::min(list->property("contentY").toDouble() + stepPx, endY);
        QElapsedTimer frame;
        frame.start();
        list->setProperty("contentY", nextY);
        window->update();
        if (!waitForSwap(window))
            return std::nullopt;
        const double ms = double(frame.nsecsElapsed()) / 1e6;
        if (first)
            pass.firstMs = ms;
        else
            pass.frameMs.push_back(ms);
        first = false;
    }
    return pass;
}

struct Side
{
    const char *name;
    QQuickItem *view = nullptr; // shown only during its passes
    QQuickItem *list = nullptr;
    std::vector<double> p95Ms;
    std::vector<double> worstMs;
};

const char *graphicsApiName(QSGRendererInterface::GraphicsApi api)
{
    switch (api) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "OpenGL";
    case QSGRendererInterface::Vulkan:
        return "Vulkan";
    default:
        return "other";
    }
}
} // namespace

int main(int argc, char *argv[])
{
    benchQuick::Application app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "Scrolling the staff-logins list against a bare ListView of one Text per row.",
        "Passes of each list", "3");
    const QCommandLineOption stepOption =
        benchCommandLine::valued("step", "Pixels scrolled per frame", "px", "40");
    // A diagnosis, not the shipped state: the same lists with their delegates reused.
    const QCommandLineOption reuseOption(QStringLiteral("reuse-items"),
                                         QStringLiteral("Both lists reuse their delegates."));
    commandLine.process(app, {reuseOption, commandLine.runs, stepOption});
    const QCommandLineParser &parser = commandLine.parser;
    const int runs = commandLine.runCount();
    const double stepPx = commandLine.number(stepOption, 1.0);

    // A signed-in session with the app-wide controller, served by a loopback server.
    benchSession::Session session;
    TestServer &server = session.server;
    server.answer("common/getAll", staffAnswer());
    LoginControlsController controller;

    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = benchQuick::openWindow(engine);
    if (!window)
        return 1;

    const auto place = [&](QQmlComponent &component, const QVariantMap &properties) {
        return benchQuick::placeIn(*window, component, properties);
    };

    QQmlComponent pageComponent(
        &engine, QUrl(QStringLiteral(
                     "qrc:/qt/qml/Kovanta/app/modules/loginControls/views/LoginControlsView.qml")));
    Side real{"real"};
    real.view =
        place(pageComponent,
              {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(&controller)}});
    QQmlComponent bareComponent(&engine);
    bareComponent.setData("import QtQuick\n"
                          "ListView {\n"
                          "  objectName: \"listView\"; clip: true; model: " +
                              QByteArray::number(recordCount) +
                              "\n"
                              "  delegate: Text { required property int index;"
                              " text: \"Staff member \" + (index + 1) }\n"
                              "}",
                          QUrl());
    Side bare{"bare"};
    bare.view = place(bareComponent, {});
    if (!real.view || !bare.view)
        return 1;
    real.list =
        findItem(findItem(real.view, QStringLiteral("tab1Area")), QStringLiteral("listView"));
    bare.list = bare.view;
    if (!real.list || !waitFor(
                          [&] {
                              return controller.tab1()->data()->count() == recordCount &&
                                     real.list->property("count").toInt() == recordCount;
                          },
                          30000)) {
        std::fprintf(stderr, "the staff list did not fill with %d rows\n", recordCount);
        return 1;
    }

    if (parser.isSet(reuseOption)) {
        real.list->setProperty("reuseItems", true);
        bare.list->setProperty("reuseItems", true);
    }
    std::printf("renderer: %s on %s, window %dx%d, %d rows, %.0f px per frame%s\n",
                graphicsApiName(window->rendererInterface()->graphicsApi()),
                qPrintable(QGuiApplication::platformName()), window->width(), window->height(),
                recordCount, stepPx, parser.isSet(reuseOption) ? ", delegates reused" : "");
    std::vector<Side *> sides{&real, &bare};
    // One untimed pass each makes the delegates' types and caches warm; then they alternate.
    for (int run = 0; run <= runs; ++run) {
        for (Side *side : sides) {
            for (Side *other : sides)
                other->view->setVisible(other == side);
            const std::optional<Pass> pass = scrollThrough(window.get(), side->list, stepPx);
            if (!pass) {
                std::fprintf(stderr, "%s: no frame came\n", side->name);
                return 1;
            }
            const double p95 = percentile(pass->frameMs, 0.95);
            const double worst = pass->frameMs.empty() ? 0
                                                       : *std::max_element(pass->frameMs.begin(),
                                                                           pass->frameMs.end());
            std::printf("%-4s %s %d: %5zu frames, first %6.2f ms, p95 %6.2f ms, worst %6.2f ms\n",
                        side->name, run == 0 ? "warm-up" : "run", run, pass->frameMs.size() + 1,
                        pass->firstMs, p95, worst);
            if (run == 0)
                continue;
            side->p95Ms.push_back(p95);
            side->worstMs.push_back(worst);
        }
    }
    for (const Side *side : sides)
        std::printf("%-4s median p95: %6.2f ms, worst of all runs %6.2f ms\n", side->name,
                    median(side->p95Ms),
                    *std::max_element(side->worstMs.begin(), side->worstMs.end()));
    std::printf("ratio: %.2f\n", median(real.p95Ms) / median(bare.p95Ms));
    return 0;
}
