#include "../common/benchApplication.h"
#include "../common/benchCommandLine.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "../common/benchSession.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/modules/allPurchase/controllers/allPurchaseController.h"
#include "app/modules/allSale/controllers/allSaleController.h"
#include "app/modules/currentStock/controllers/currentStockController.h"
#include "app/modules/dashboard/controllers/dashboardController.h"
#include "app/modules/dashboard/controllers/dashboardMenuPart.h"
#include "app/modules/homePage/controllers/homePageController.h"
#include "app/modules/registerEnquiry/controllers/registerEnquiryController.h"
#include "app/theme/appResponsiveWidget.h"
#if __has_include("app/lockedFiles/utils/pageIncubation.h")
#include "app/lockedFiles/utils/pageIncubation.h"
#define KOVANTA_BENCH_PAGE_INCUBATION 1
#endif

#include <QElapsedTimer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

// The first opening of a dashboard page, as a tap on its tab opens it: the signed-in
// dashboard in an offscreen window (the software renderer, as benchQuick sets it up), its
// home page shown and settled, then the page's tab chosen. Measured from the tap:
//
// - shown: until the first frame swapped with the page's view built and shown in the body;
// - rows: until the first frame swapped once the page's first load has ended (its rows, or
//   for Current Stock the first unit's row, on screen);
// - stall: the widest gap between two ticks of a 1 ms timer on the window's thread, from the
//   tap until the page shows, and until the rows show.
//
// Each run is a process of its own, so that every opening is the process's first (the page's
// QML types loaded for the first time), one page per process. With --against another build
// of this benchmark, the two builds run in turn, page by page, run by run. Each figure as
// min / median / max over the runs.
namespace {
using Json = nlohmann::ordered_json;
using benchQuick::findItem;
using benchQuick::waitFor;
using benchQuick::waitForSwap;

constexpr int timeoutMs = 60000;
constexpr int settleMs = 500;
constexpr int listRecords = 25;
constexpr int stockUnits = 10000;
constexpr int stockModels = 20;
const QByteArray resultPrefix = "page-opening ";

struct PageCase
{
    const char *menuId;
    int tabIndex; // its place among the dashboard's tabs, every entry allowed
};
// The tabs: Home, Accounts (the member list), Purchase, Current Stock, Sale.
const PageCase pageCases[] = {
    {"saleStock", 4}, {"purchaseStock", 2}, {"registerEnquiry", 1}, {"currentStock", 3}};

// count records made from a fixture, their ids distinct.
Json docsOf(const std::string &fixtureName, int count)
{
    const Json sample = benchPages::fixture(KOVANTA_RECORD_FIXTURES "/" + fixtureName + ".json");
    Json docs = Json::array();
    for (int i = 0; i < count; ++i) {
        Json doc = sample;
        char id[25];
        std::snprintf(id, sizeof id, "65f1a1b2c3d4e5f6%08d", i);
        doc["_id"] = id;
        docs.push_back(std::move(doc));
    }
    return docs;
}

// The list answers of the page: a first page of records (10,000 units for Current Stock).
void answerListsOf(TestServer &server, const QString &menuId)
{
    Json docs = Json::array();
    if (menuId == QLatin1String("saleStock"))
        docs =
            benchPages::saleInvoiceDocs(KOVANTA_RECORD_FIXTURES "/saleInvoice.json", listRecords);
    else if (menuId == QLatin1String("purchaseStock"))
        docs = docsOf("purchaseInvoice", listRecords);
    else if (menuId == QLatin1String("registerEnquiry"))
        docs = docsOf("memberInfo", listRecords);
    server.answer("common/getAll", benchPages::uncompressed(ScriptedAnswer::fromJson(
                                       benchPages::listAnswer(std::move(docs)))));
    server.answer("custom/getCurrentStock",
                  benchPages::uncompressed(ScriptedAnswer::fromJson(
                      {{"message", "Stock Info List"},
                       {"data", benchPages::currentStockGroups(stockUnits, stockModels)}})));
}

// The Loader of the dashboard's body that holds the entry's page.
QQuickItem *pageSlot(QQuickItem *root, const QString &menuId)
{
    return findItem(root, QStringLiteral("page ") + menuId);
}

bool pageShown(QQuickItem *root, const QString &menuId)
{
    QQuickItem *slot = pageSlot(root, menuId);
    const auto *page = slot ? slot->property("item").value<QQuickItem *>() : nullptr;
    return page && slot->isVisible() && page->isVisible();
}

bool rowsShown(QQuickItem *root, DashboardController &dashboard, const QString &menuId)
{
    if (menuId == QLatin1String("currentStock"))
        return findItem(pageSlot(root, menuId), QStringLiteral("unitRow0_0")) != nullptr;
    const auto *page = qobject_cast<ListPageController *>(dashboard.pages()->controllerOf(menuId));
    return page && page->shownTab() && !page->shownTab()->isLoading() &&
           page->shownTab()->data()->count() > 0;
}

// One first opening of the page in this process; prints its result line.
int openOnce(const QString &menuId)
{
    const auto found = std::find_if(std::begin(pageCases), std::end(pageCases),
                                    [&](const PageCase &c) { return menuId == c.menuId; });
    if (found == std::end(pageCases)) {
        std::fprintf(stderr, "no page %s\n", qPrintable(menuId));
        return 2;
    }
    benchSession::Session session;
    AppResponsiveWidget widths;
    widths.setWindowWidth(1024);
    Navigator &navigator = session.navigator;
    auto *dashboard =
        session.wireDashboard<HomePageController, AllSaleController, AllPurchaseController,
                              RegisterEnquiryController, CurrentStockController>();

    TestServer &server = session.server;
    if (!session.signInAs(benchSession::everyPageStaff()))
        return 1;
    if (!dashboard->menu()->hasMenu()) {
        std::fprintf(stderr, "the sign-in did not end with a menu\n");
        return 1;
    }
    if (!session.fetchBrands())
        return 1;
    answerListsOf(server, menuId);

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    // As the app's engine has it.
#ifdef KOVANTA_BENCH_PAGE_INCUBATION
    pageIncubation::installIn(engine);
#else
    engine.setIncubationController(window.incubationController());
#endif
    window.resize(1024, 680);
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Kovanta\n"
                      "Item { anchors.fill: parent\n  AppStack { anchors.fill: parent } }",
                      QUrl());
    std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem *>(component.create()));
    if (!root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setSize(QSizeF(window.size()));
    window.show();
    if (!navigator.replaceAll(QStringLiteral("/dashboard")) ||
        !waitFor([&] { return pageShown(root.get(), QStringLiteral("home")); }, timeoutMs)) {
        std::fprintf(stderr, "the dashboard did not show its home page\n");
        return 1;
    }
    // The home page settled: its loads answered, nothing left to draw.
    QElapsedTimer settle;
    settle.start();
    waitFor([&] { return settle.elapsed() > settleMs; }, timeoutMs);
    window.update();
    waitForSwap(&window);

    const benchQuick::StallWatch watch;
    QElapsedTimer sinceTap;
    sinceTap.start();
    dashboard->menu()->topBottomSelected(found->tabIndex);
    double shownMs = -1;
    double rowsMs = -1;
    double shownStallMs = -1;
    while (rowsMs < 0 && sinceTap.elapsed() < timeoutMs) {
        const bool shownBefore = pageShown(root.get(), menuId);
        const bool rowsBefore = rowsShown(root.get(), *dashboard, menuId);
        window.update();
        if (!waitForSwap(&window))
            continue;
        const double swappedMs = double(sinceTap.nsecsElapsed()) / 1e6;
        if (shownBefore && shownMs < 0) {
            shownMs = swappedMs;
            shownStallMs = watch.longestMs();
        }
        if (rowsBefore)
            rowsMs = swappedMs;
    }
    const double stallMs = watch.longestMs();
    if (rowsMs < 0) {
        std::fprintf(stderr, "%s: the rows did not show\n", qPrintable(menuId));
        return 1;
    }
    std::printf("%s%s %.2f %.2f %.2f %.2f\n", resultPrefix.constData(), qPrintable(menuId), shownMs,
                rowsMs, shownStallMs, stallMs);
    std::fflush(stdout);
    return 0;
}

struct Figures
{
    std::vector<double> shown, rows, shownStall, stall;
};

std::optional<std::vector<double>> runChild(const QString &program, const QString &menuId)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--page"), menuId});
    if (!child.waitForFinished(timeoutMs * 2) || child.exitCode() != 0)
        return std::nullopt;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(resultPrefix))
            continue;
        const QList<QByteArray> parts = line.mid(resultPrefix.size()).split(' ');
        if (parts.size() == 5)
            return std::vector<double>{parts[1].toDouble(), parts[2].toDouble(),
                                       parts[3].toDouble(), parts[4].toDouble()};
        // A build from before the stall to the page shown was counted apart.
        if (parts.size() == 4)
            return std::vector<double>{parts[1].toDouble(), parts[2].toDouble(), -1,
                                       parts[3].toDouble()};
    }
    return std::nullopt;
}

void printSeries(const QString &what, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    std::printf("%-44s min %8.2f  median %8.2f  max %8.2f ms\n", qPrintable(what), values.front(),
                benchQuick::median(values), values.back());
}
} // namespace

int main(int argc, char *argv[])
{
    benchQuick::Application app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "The first opening of the dashboard's list pages: the longest stall of the window's "
        "thread and the time until the page shows.",
        "Runs of each page", "10");
    const QCommandLineOption pageOption(
        QStringLiteral("page"), QStringLiteral("Open this menu entry's page once (a child run)."),
        QStringLiteral("menuId"));
    const QCommandLineOption againstOption(
        QStringLiteral("against"),
        QStringLiteral("Another build of this benchmark, run in turn with this one."),
        QStringLiteral("path"));
    commandLine.process(app, {pageOption, againstOption});
    const QCommandLineParser &parser = commandLine.parser;
    if (parser.isSet(pageOption))
        return openOnce(parser.value(pageOption));

    const int runs = commandLine.runCount();
    std::vector<std::pair<QString, QString>> programs{
        {QStringLiteral("this"), QCoreApplication::applicationFilePath()}};
    if (parser.isSet(againstOption))
        programs.insert(programs.begin(), {QStringLiteral("against"), parser.value(againstOption)});
    std::map<QString, Figures> figures; // by "program page"
    for (int run = 1; run <= runs; ++run) {
        for (const PageCase &page : pageCases) {
            for (const auto &[name, path] : programs) {
                const std::optional<std::vector<double>> result = runChild(path, page.menuId);
                if (!result) {
                    std::fprintf(stderr, "%s %s: run %d failed\n", qPrintable(name), page.menuId,
                                 run);
                    return 1;
                }
                Figures &f = figures[name + QLatin1Char(' ') + QLatin1String(page.menuId)];
                f.shown.push_back((*result)[0]);
                f.rows.push_back((*result)[1]);
                if ((*result)[2] >= 0)
                    f.shownStall.push_back((*result)[2]);
                f.stall.push_back((*result)[3]);
                std::printf("run %2d %-8s %-16s shown %7.2f  rows %7.2f  stall to shown %7.2f  "
                            "to rows %7.2f ms\n",
                            run, qPrintable(name), page.menuId, (*result)[0], (*result)[1],
                            (*result)[2], (*result)[3]);
                std::fflush(stdout);
            }
        }
    }
    for (const auto &[key, f] : figures) {
        printSeries(key + QStringLiteral(" shown"), f.shown);
        printSeries(key + QStringLiteral(" rows"), f.rows);
        printSeries(key + QStringLiteral(" longest stall to shown"), f.shownStall);
        printSeries(key + QStringLiteral(" longest stall to rows"), f.stall);
    }
    return 0;
}
