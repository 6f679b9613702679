#include "../common/benchApplication.h"
#include "../common/benchCommandLine.h"
#include "../common/benchMemory.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "../common/benchSession.h"
#include "app/lockedFiles/listPage/listTab.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/stockShared/controllers/stockRowsModel.h"
#include "support/testServer.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

// The Current Stock page (its controller, view and list area) with one brand of 10,000
// in-stock units, served by the loopback server:
//
// - From the answer to the first frame swapped with its rows (the answer received and read
//   aside, the rows, the frame) against the bare single-thread ordered_json parse of the same
//   answer bytes on this thread, alternating. The answer is there once the loopback server
//   has written its last byte to the connection; the app's taking of the bytes off the
//   connection counts as the app's. Beside it, as before: the time from the reload to the
//   frame less the time the same exchange takes alone (the request sent and the whole answer
//   received, nothing read) on a client kept and a heap left warm, which counts the page's
//   exchange on a cold heap (the server's copy of the answer, a client made afresh for the
//   request as the app's server client does) against the page.
// - The longest stall of the window's thread meanwhile: the widest gap between two ticks of
//   a 1 ms timer, from the reload until the frame.
// - What the shown page keeps: the heap in use (every arena) with the units against the page
//   emptied, the answer itself gone, over the units' JSON bytes (the answer's "data"); the
//   resident growth beside it.
// - Scrolling the page's list and a bare ListView of one Text per row over as many rows at a
//   steady speed, alternating; each frame timed from its scroll step to its swap, and the
//   frames over 16 ms counted.
//
// Each figure as min / median / max over the runs.
namespace {
using Json = nlohmann::ordered_json;
using benchQuick::findItem;
using benchQuick::median;
using benchQuick::percentile;
using benchQuick::Series;
using benchQuick::waitFor;
using benchQuick::waitForSwap;

constexpr int fillTimeoutMs = 60000;

// The exchange alone: the same request, the whole answer received and dropped unread.
double exchangeMs(QNetworkAccessManager &network, const QUrl &url)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QElapsedTimer timer;
    timer.start();
    QNetworkReply *reply = network.post(request, QByteArrayLiteral("{}"));
    QByteArray body;
    QObject::connect(reply, &QNetworkReply::readyRead, [&] { body += reply->readAll(); });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    body += reply->readAll();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    reply->deleteLater();
    if (body.isEmpty())
        std::fprintf(stderr, "the bare exchange brought nothing\n");
    return ms;
}

double bareParseMs(const QByteArray &bytes)
{
    QElapsedTimer timer;
    timer.start();
    const Json answer = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (!answer.is_object())
        std::fprintf(stderr, "the bare parse failed\n");
    return ms;
}

// A fixed number of frames from the top, stepPx per frame, each timed from its step to its
// swap; the first frame of a pass is left out.
std::optional<std::vector<double>> scrollFrames(QQuickWindow *window, QQuickItem *list,
                                                double stepPx, int frames)
{
    QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    window->update();
    if (!waitForSwap(window))
        return std::nullopt;
    std::vector<double> ms;
    for (int frame = 0; frame <= frames && !list->property("atYEnd").toBool(); ++frame) {
        QElapsedTimer timer;
        timer.start();
        list->setProperty("contentY", list->property("contentY").toDouble() + stepPx);
        window->update();
        if (!waitForSwap(window))
            return std::nullopt;
        if (frame > 0)
            ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}
} // namespace

int main(int argc, char *argv[])
{
    benchQuick::Application app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "The Current Stock page with 10,000 units of one brand.", "Timed runs of each side", "11");
    const QCommandLineOption unitsOption =
        benchCommandLine::valued("units", "Units of the brand", "n", "10000");
    const QCommandLineOption modelsOption =
        benchCommandLine::valued("models", "Models they belong to", "n", "1");
    const QCommandLineOption framesOption =
        benchCommandLine::valued("frames", "Scrolled frames per pass", "n", "400");
    const QCommandLineOption stepOption =
        benchCommandLine::valued("step", "Pixels scrolled per frame", "px", "40");
    commandLine.process(app, {unitsOption, modelsOption, framesOption, stepOption});
    const int runs = commandLine.runCount();
    const int units = commandLine.count(unitsOption);
    const int models = std::clamp(commandLine.parser.value(modelsOption).toInt(), 1, units);
    const int frames = commandLine.count(framesOption);
    const double stepPx = commandLine.number(stepOption, 1.0);

    // A signed-in session whose brands hold "Nova", served by a loopback server.
    benchSession::Session session;
    TestServer &server = session.server;
    if (!session.signInWithBrands(support::recordFixture("singleStaffInfo"), {"Nova", "Orbit"}))
        return 1;

    Json data = benchPages::currentStockGroups(units, models);
    const long long dataBytes = static_cast<long long>(data.dump().size());
    const QByteArray bytes = QByteArray::fromStdString(
        Json{{"message", "Stock Info List"}, {"data", std::move(data)}}.dump());
    data = Json();
    const ScriptedAnswer full = benchPages::uncompressed(ScriptedAnswer::json(bytes.toStdString()));
    const ScriptedAnswer empty = benchPages::uncompressed(
        ScriptedAnswer::fromJson({{"message", "Stock Info List"}, {"data", Json::array()}}));
    std::printf("answer: %d units of %d model(s), %lld bytes (units' data %lld bytes)\n", units,
                models, static_cast<long long>(bytes.size()), dataBytes);

    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = benchQuick::openWindow(engine);
    if (!window)
        return 1;
    const auto place = [&](QQmlComponent &component, const QVariantMap &properties) {
        return benchQuick::placeIn(*window, component, properties);
    };

    // The page shown, its first load answered with nothing.
    server.answer("custom/getCurrentStock", empty);
    CurrentStockController controller;
    QQmlComponent pageComponent(
        &engine, QUrl(QStringLiteral(
                     "qrc:/qt/qml/Kovanta/app/modules/currentStock/views/CurrentStockView.qml")));
    std::unique_ptr<QQuickItem> pageView(
        place(pageComponent,
              {{QStringLiteral("controller"), QVariant::fromValue<QObject *>(&controller)}}));
    if (!pageView)
        return 1;
    QQuickItem *list =
        findItem(findItem(pageView.get(), QStringLiteral("tab1Area")), QStringLiteral("listView"));
    if (!list || !waitFor([&] { return !controller.tab1()->isLoading(); }, fillTimeoutMs))
        return 1;
    const int rows = units + models;

    // Reloads and waits until the list is laid out with its rows; the frame is not waited for.
    const auto reload = [&](const ScriptedAnswer &answer, int shownRows) {
        server.answer("custom/getCurrentStock", answer);
        controller.setFilterSource(QStringLiteral("All"));
        return waitFor(
            [&] {
                return !controller.tab1()->isLoading() && controller.rows()->count() == shownRows &&
                       list->property("count").toInt() == shownRows;
            },
            fillTimeoutMs);
    };

    QNetworkAccessManager network;
    const QUrl commandUrl(server.origin() + QStringLiteral("/kovanta/_api/custom/getCurrentStock"));
    Series reloadToFrame{"reload to first frame", "ms", {}};
    Series firstFrame{"answer to first frame", "ms", {}};
    Series parse{"bare parse", "ms", {}};
    Series ratio{"first frame / parse", "x", {}};
    Series exchange{"exchange alone, warm", "ms", {}};
    Series lessExchange{"reload to frame less it", "ms", {}};
    Series lessExchangeRatio{"that / parse", "x", {}};
    Series stall{"longest stall", "ms", {}};
    Series memory{"heap kept / units' JSON bytes", "x", {}};
    Series resident{"resident growth / JSON bytes", "x", {}};
    benchQuick::StallWatch watch;
    // One untimed run warms the caches and the delegates' types; then they alternate.
    for (int run = 0; run <= runs; ++run) {
        if (!reload(empty, 0))
            return 1;
        window->update();
        waitForSwap(window.get());
        server.clearRequests();
        malloc_trim(0);
        const long long emptyResident = benchMemory::residentBytes();
        const long long emptyHeap = benchMemory::heapInUseBytes();

        server.answer("custom/getCurrentStock", full);
        QElapsedTimer sinceReload;
        watch.start();
        sinceReload.start();
        controller.setFilterSource(QStringLiteral("All"));
        const bool filled = waitFor(
            [&] {
                return controller.rows()->count() == rows &&
                       list->property("count").toInt() == rows;
            },
            fillTimeoutMs);
        window->update();
        if (!filled || !waitForSwap(window.get())) {
            std::fprintf(stderr, "the page did not show its %d rows\n", rows);
            return 1;
        }
        const auto framed = std::chrono::steady_clock::now();
        const double frameMs = double(sinceReload.nsecsElapsed()) / 1e6;
        const double stallMs = watch.stopMs();
        // The server's record of the requests is dropped before the heap is counted.
        std::optional<std::chrono::steady_clock::time_point> answered;
        {
            const std::vector<RecordedRequest> sent = server.requestsTo("custom/getCurrentStock");
            if (!sent.empty())
                answered = sent.back().answeredAt();
        }
        server.clearRequests();
        if (!answered) {
            std::fprintf(stderr, "the answer was not written\n");
            return 1;
        }
        const double answerMs =
            std::chrono::duration<double, std::milli>(framed - *answered).count();
        QCoreApplication::processEvents();
        malloc_trim(0);
        const double kept = double(benchMemory::heapInUseBytes() - emptyHeap) / double(dataBytes);
        const double grown =
            double(benchMemory::residentBytes() - emptyResident) / double(dataBytes);
        const double parseMs = bareParseMs(bytes);
        server.answer("custom/getCurrentStock", full);
        const double aloneMs = exchangeMs(network, commandUrl);
        std::printf("run %2d: reload to frame %8.2f ms, answer to frame %8.2f ms, exchange alone "
                    "%7.2f ms, parse %8.2f ms, stall %7.2f ms, heap %.2fx, resident %.2fx\n",
                    run, frameMs, answerMs, aloneMs, parseMs, stallMs, kept, grown);
        if (run == 0)
            continue;
        reloadToFrame.values.push_back(frameMs);
        firstFrame.values.push_back(answerMs);
        parse.values.push_back(parseMs);
        ratio.values.push_back(answerMs / parseMs);
        exchange.values.push_back(aloneMs);
        lessExchange.values.push_back(frameMs - aloneMs);
        lessExchangeRatio.values.push_back((frameMs - aloneMs) / parseMs);
        stall.values.push_back(stallMs);
        memory.values.push_back(kept);
        resident.values.push_back(grown);
    }

    // Scrolling: the page's list against a bare ListView of as many text rows.
    QQmlComponent bareComponent(&engine);
    bareComponent.setData("import QtQuick\n"
                          "ListView {\n"
                          "  clip: true; reuseItems: true; model: " +
                              QByteArray::number(rows) +
                              "\n"
                              "  delegate: Text { required property int index;"
                              " text: \"Unit \" + (index + 1) }\n"
                              "}",
                          QUrl());
    std::unique_ptr<QQuickItem> bareView(place(bareComponent, {}));
    if (!bareView)
        return 1;
    Series realP95{"page scroll p95", "ms", {}};
    Series realWorst{"page scroll worst frame", "ms", {}};
    Series realSlow{"page frames over 16 ms", "frames", {}};
    Series bareP95{"bare scroll p95", "ms", {}};
    Series bareSlow{"bare frames over 16 ms", "frames", {}};
    Series scrollRatio{"scroll p95 page / bare", "x", {}};
    for (int run = 0; run <= runs; ++run) {
        std::optional<std::vector<double>> passes[2];
        QQuickItem *views[2] = {pageView.get(), bareView.get()};
        QQuickItem *lists[2] = {list, bareView.get()};
        for (int side = 0; side < 2; ++side) {
            views[0]->setVisible(side == 0);
            views[1]->setVisible(side == 1);
            passes[side] = scrollFrames(window.get(), lists[side], stepPx, frames);
            if (!passes[side]) {
                std::fprintf(stderr, "no frame came\n");
                return 1;
            }
        }
        const double page95 = percentile(*passes[0], 0.95);
        const double pageWorst = *std::max_element(passes[0]->begin(), passes[0]->end());
        const auto pageSlow = std::count_if(passes[0]->begin(), passes[0]->end(),
                                            [](double ms) { return ms > 16.0; });
        const double bare95 = percentile(*passes[1], 0.95);
        const auto bareSlowFrames = std::count_if(passes[1]->begin(), passes[1]->end(),
                                                  [](double ms) { return ms > 16.0; });
        std::printf("scroll run %2d: page p95 %6.2f ms, worst %6.2f ms, %d over 16 ms; bare p95 "
                    "%6.2f ms\n",
                    run, page95, pageWorst, int(pageSlow), bare95);
        if (run == 0)
            continue;
        realP95.values.push_back(page95);
        realWorst.values.push_back(pageWorst);
        realSlow.values.push_back(double(pageSlow));
        bareP95.values.push_back(bare95);
        bareSlow.values.push_back(double(bareSlowFrames));
        scrollRatio.values.push_back(page95 / bare95);
    }

    for (const Series *series :
         {&reloadToFrame, &firstFrame, &parse, &ratio, &exchange, &lessExchange, &lessExchangeRatio,
          &stall, &memory, &resident, &realP95, &realWorst, &realSlow, &bareP95, &bareSlow,
          &scrollRatio})
        series->print();
    return 0;
}
