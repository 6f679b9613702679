#include "../common/benchApplication.h"
#include "../common/benchCommandLine.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "../common/benchSession.h"
#include "app/lockedFiles/export/saveXlsx.h"
#include "app/lockedFiles/export/sheetExport.h"
#include "app/lockedFiles/export/xlsxWorkbook.h"
#include "app/lockedFiles/listPage/listTab.h"
#include "app/modules/allPurchase/controllers/allPurchaseController.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/stockShared/controllers/stockRowsModel.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

// "XLS" of Current Stock with 10,000 and 50,000 units, and "Download Excel" of the purchase
// list over a 10,000-bill date range whose first page of 1000 is shown (the other nine are
// loaded by the download), each page shown in an offscreen window:
//
// - the longest stall of the window's thread (the widest gap between two ticks of a 1 ms
//   timer) from the press until the file is written and the export has ended;
// - the time from the press to that end, and the frames the window swapped meanwhile (a bar
//   turns all the while, so the window has a frame to draw at every vsync), beside the frames
//   of half a second at rest before the press;
// - beside Current Stock's, the time its rows and workbook take made on the window's thread, the
//   stall a download made there would cause.
//
// Each figure as min / median / max over the runs (one untimed run first).
namespace {
using Json = nlohmann::ordered_json;
using benchQuick::waitFor;

constexpr int timeoutMs = 120000;

using benchQuick::Series;

struct Figures
{
    Series stall;
    Series wall;
    Series frames;
    Series restFrames;
    explicit Figures(const std::string &what)
        : stall{what + ": longest GUI stall", "ms", {}}
        , wall{what + ": press to file written", "ms", {}}
        , frames{what + ": frames swapped meanwhile", "", {}}
        , restFrames{what + ": frames in 500 ms at rest", "", {}}
    {}
    void print() const
    {
        for (const Series *series : {&stall, &wall, &frames, &restFrames})
            series->print(44);
    }
};

// One download timed: `press` starts it; it has ended when no export runs any more.
bool timeDownload(QQuickWindow *window, benchQuick::StallWatch &watch, const char *what, int run,
                  const std::function<void()> &press, Figures &figures, const QString &folder)
{
    int swapped = 0;
    const auto counting =
        QObject::connect(window, &QQuickWindow::frameSwapped, [&swapped] { ++swapped; });
    // The frames of half a second at rest first, to tell the download's drawing from the page's.
    QElapsedTimer rest;
    rest.start();
    while (rest.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const int restFrames = swapped;
    swapped = 0;
    // What an earlier page left to be deleted goes first: its stall is not the download's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QElapsedTimer clock;
    watch.start();
    clock.start();
    press();
    const bool ended = waitFor([] { return !SheetExport::instance()->running(); }, timeoutMs);
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    const double stallMs = watch.stopMs();
    QObject::disconnect(counting);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    if (!ended || files.size() != 1) {
        std::fprintf(stderr, "%s: the file was not written\n", what);
        return false;
    }
    for (const QString &file : files)
        QFile::remove(QDir(folder).filePath(file));
    std::printf("%s run %2d: stall %7.2f ms, press to written %8.2f ms, %d frames (%d in 500 ms "
                "at rest before)\n",
                what, run, stallMs, wallMs, swapped, restFrames);
    if (run > 0) {
        figures.stall.values.push_back(stallMs);
        figures.wall.values.push_back(wallMs);
        figures.frames.values.push_back(swapped);
        figures.restFrames.values.push_back(restFrames);
    }
    return true;
}

// `count` purchase bills made from the fixture, ids and numbers apart.
Json purchaseDocs(const Json &sample, int first, int count)
{
    Json docs = Json::array();
    for (int i = first; i < first + count; ++i) {
        Json bill = sample;
        char id[25];
        std::snprintf(id, sizeof id, "65f1a1b2c3d4e5f6%08x", unsigned(i));
        bill["_id"] = id;
        bill["invNumber"] = "PV-" + std::to_string(i + 1);
        bill["finalNetAmount"] = 10000.0 + i;
        docs.push_back(std::move(bill));
    }
    return docs;
}
} // namespace

int main(int argc, char *argv[])
{
    benchQuick::Application app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "Spreadsheets of Current Stock and of a purchase date range.", "Timed runs of each figure",
        "11");
    const QCommandLineOption billsOption =
        benchCommandLine::valued("bills", "Bills of the date range", "n", "10000");
    commandLine.process(app, {billsOption});
    const int runs = commandLine.runCount();
    const int bills = commandLine.count(billsOption);
    constexpr int billsPerPage = 1000;

    benchSession::Session session;
    TestServer &server = session.server;
    if (!session.signInWithBrands())
        return 1;
    QTemporaryDir downloads;
    setXlsxDownloadsFolder(downloads.path());

    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = benchQuick::openWindow(engine);
    if (!window)
        return 1;
    // Something to draw at every frame: a stalled window shows as missing frames.
    QQmlComponent spinnerComponent(&engine);
    spinnerComponent.setData("import QtQuick\nRectangle { width: 40; height: 4; color: 'red';"
                             " RotationAnimation on rotation { from: 0; to: 360; duration: 1000;"
                             " loops: Animation.Infinite } }",
                             QUrl());
    std::unique_ptr<QQuickItem> spinner(qobject_cast<QQuickItem *>(spinnerComponent.create()));
    const auto place = [&](const char *path, QObject *controller) {
        QQmlComponent component(&engine, QUrl(QString::fromLatin1(path)));
        return std::unique_ptr<QQuickItem>(benchQuick::placeIn(
            *window, component, {{QStringLiteral("controller"), QVariant::fromValue(controller)}}));
    };
    if (spinner)
        spinner->setParentItem(window->contentItem());
    benchQuick::StallWatch watch;
    std::vector<Figures> all;
    std::vector<Series> before;

    // Current Stock.
    for (int units : {10000, 50000}) {
        server.answer("custom/getCurrentStock",
                      benchPages::uncompressed(ScriptedAnswer::fromJson(
                          {{"message", "Stock Info List"},
                           {"data", benchPages::currentStockGroups(units, 4)}})));
        CurrentStockController controller;
        std::unique_ptr<QQuickItem> view = place(
            "qrc:/qt/qml/Kovanta/app/modules/currentStock/views/CurrentStockView.qml", &controller);
        if (!view)
            return 1;
        controller.setFilterSource(QStringLiteral("All"));
        if (!waitFor([&] { return controller.rows()->count() == units + 4; }, timeoutMs)) {
            std::fprintf(stderr, "Current Stock did not show its %d units\n", units);
            return 1;
        }
        const std::string what = "Current Stock, " + std::to_string(units) + " units";
        Figures figures(what);
        Series onWindowThread{what + ": rows and workbook on the GUI thread", "ms", {}};
        for (int run = 0; run <= runs; ++run) {
            if (!timeDownload(
                    window.get(), watch, what.c_str(), run, [&] { controller.downloadExcel(); },
                    figures, downloads.path()))
                return 1;
            // What the window's thread did before (the file's write left out): its stall.
            QElapsedTimer made;
            made.start();
            const XlsxBytes book = xlsxWorkbookBytes(controller.excelRows());
            if (run > 0 && !book.bytes.isEmpty())
                onWindowThread.values.push_back(double(made.nsecsElapsed()) / 1e6);
        }
        all.push_back(figures);
        before.push_back(onWindowThread);
    }

    // The purchase list of a date range: the first page shown, the rest loaded by the download.
    const Json sample =
        benchPages::fixture(std::string(KOVANTA_RECORD_FIXTURES) + "/purchaseInvoice.json");
    const int pages = (bills + billsPerPage - 1) / billsPerPage;
    std::vector<ScriptedAnswer> pageAnswers;
    for (int page = 1; page <= pages; ++page) {
        const int first = (page - 1) * billsPerPage;
        Json data{{"docs", purchaseDocs(sample, first, std::min(billsPerPage, bills - first))},
                  {"totalDocs", bills},
                  {"hasNextPage", page < pages},
                  {"nextPage", page < pages ? Json(page + 1) : Json(nullptr)}};
        pageAnswers.push_back(benchPages::uncompressed(
            ScriptedAnswer::fromJson({{"message", "Purchase Info List"}, {"data", data}})));
    }
    // The page's own first load (today's bills) is answered with none.
    server.answer("common/getAll", ScriptedAnswer::fromJson(benchPages::listAnswer(Json::array())));
    AllPurchaseController purchase;
    std::unique_ptr<QQuickItem> purchaseView =
        place("qrc:/qt/qml/Kovanta/app/modules/allPurchase/views/AllPurchaseView.qml", &purchase);
    if (!purchaseView || !waitFor([&] { return !purchase.tab1()->isLoading(); }, timeoutMs))
        return 1;
    const std::string what = "Purchase range, " + std::to_string(bills) + " bills";
    Figures figures(what);
    for (int run = 0; run <= runs; ++run) {
        for (const ScriptedAnswer &answer : pageAnswers)
            server.answerOnce("common/getAll", answer);
        purchase.filterHelper();
        if (!waitFor(
                [&] {
                    return !purchase.tab1()->isLoading() &&
                           purchase.tab1()->data()->count() == std::min(bills, billsPerPage);
                },
                timeoutMs)) {
            std::fprintf(stderr, "the first page was not shown\n");
            return 1;
        }
        if (!timeDownload(
                window.get(), watch, what.c_str(), run, [&] { purchase.downloadExcel(); }, figures,
                downloads.path()))
            return 1;
        if (purchase.tab1()->data()->count() != bills) {
            std::fprintf(stderr, "the sheet's list holds %d of %d bills\n",
                         purchase.tab1()->data()->count(), bills);
            return 1;
        }
        server.clearRequests();
    }
    all.push_back(figures);

    for (const Figures &f : all)
        f.print();
    for (const Series &series : before)
        series.print(44);
    setXlsxDownloadsFolder(std::nullopt);
    return 0;
}
