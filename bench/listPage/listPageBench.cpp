#include "../common/benchApplication.h"
#include "../common/benchCommandLine.h"
#include "../common/benchMemory.h"
#include "../common/benchPages.h"
#include "../common/benchQuick.h"
#include "../common/benchSession.h"
#include "app/dataModels/saleInvoice.h"
#include "app/lockedFiles/api/answerBody.h"
#include "app/lockedFiles/listPage/listPageController.h"
#include "app/lockedFiles/listPage/listPageRoutines.h"
#include "app/lockedFiles/utils/runAside.h"
#include "app/modules/loginControls/controllers/loginControlsController.h"
#include "support/taskWait.h"
#include "support/testServer.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

Q_IMPORT_QML_PLUGIN(KovantaPlugin)

// Two figures of a list page.
//
// From answer to rows: one 1000-record sale-invoice page answer, from its bytes as the network
// layer hands them over to rows ready in a list tab's model (the answer read and checked on
// worker threads, the page's checks, the tab's reader, the rows), against the bare
// ordered_json parse of the same bytes on this thread, alternating; wall time, medians, with
// the CPU time of every thread beside it. Then the memory the filled model keeps per record.
//
// Opening: the staff-logins page (its controller and view, served by the loopback server)
// from its creation to the first frame with its rows, with 1000 rows against 25, alternating.
//
// The last line is "ratio: R", the answer-to-rows figure.
namespace {
using Json = nlohmann::ordered_json;
using kovanta::records::SaleInvoice;
using namespace std::chrono_literals;

constexpr int recordCount = 1000;
constexpr int smallCount = 25;
constexpr int fillTimeoutMs = 30000;
const QString listPath = QStringLiteral("/kovanta/_api/common/getAll");

double wallMs()
{
    return benchQuick::clockMs(CLOCK_MONOTONIC);
}

double processCpuMs()
{
    return benchQuick::clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

struct Timing
{
    double wall = 0;
    double cpu = 0;
};

// One tab of sale invoices, as a sales list page declares it; nothing fetched by itself.
class SaleListController final : public ListPageController
{
public:
    SaleListController()
    {
        addTab<SaleInvoice>({.title = QStringLiteral("Sales"),
                             .model = "SaleInvoice",
                             .sort = "-invNumber",
                             .message = "Sale Invoice",
                             .pageSize = recordCount});
    }
};

// Bytes to rows through a list tab's own path, and the bare parse; nothing when the page was
// not taken.
std::optional<Timing> answerToRows(SaleListController &controller, const QByteArray &bytes)
{
    preparePageVariables(controller, 0);
    const double wall = wallMs();
    const double cpu = processCpuMs();
    const auto toRows = [&]() -> QCoro::Task<bool> {
        // As the server client reads a list query's answer (BasicApiProvider::listApi).
        ApiResult answer = co_await readListAnswerBodyAside(listPath, bytes);
        if (!answer)
            co_return false;
        const QPointer<ListPageController> tabs(&controller);
        const bool appended = co_await preparePageData(tabs, 0, std::move(answer));
        co_return appended;
    };
    const std::optional<bool> taken = waitForTask(toRows());
    const Timing timing{wallMs() - wall, processCpuMs() - cpu};
    if (!taken || !*taken || controller.tab1()->data()->count() != recordCount)
        return std::nullopt;
    return timing;
}

Timing bareParse(const QByteArray &bytes)
{
    const double wall = wallMs();
    const double cpu = processCpuMs();
    {
        const Json answer = Json::parse(bytes.constBegin(), bytes.constEnd(), nullptr, false);
        if (!answer.is_object())
            std::fprintf(stderr, "the bare parse failed\n");
    }
    return {wallMs() - wall, processCpuMs() - cpu};
}

struct Opening
{
    int rows;
    ScriptedAnswer answer;
    std::vector<double> ms;
};
} // namespace

int main(int argc, char *argv[])
{
    benchQuick::Application app(argc, argv);
    benchCommandLine::CommandLine commandLine(
        "A list page's answer to its rows against the bare parse, and its opening with 1000 rows "
        "against 25.",
        "Timed runs of each side", "11");
    commandLine.process(app);
    const int runs = commandLine.runCount();

    // A signed-in session with the app-wide controller, served by a loopback server.
    benchSession::Session session;
    TestServer &server = session.server;

    const std::string fixtures = KOVANTA_RECORD_FIXTURES;
    const QByteArray bytes = QByteArray::fromStdString(
        benchPages::listAnswer(
            benchPages::saleInvoiceDocs(fixtures + "/saleInvoice.json", recordCount))
            .dump());
    std::printf("sale-invoice answer: %d records, %lld bytes\n", recordCount,
                static_cast<long long>(bytes.size()));

    // Answer to rows. One untimed run of each warms the caches; then they alternate.
    SaleListController sales;
    std::vector<double> realMs;
    std::vector<double> realCpuMs;
    std::vector<double> bareMs;
    for (int run = 0; run <= runs; ++run) {
        const std::optional<Timing> real = answerToRows(sales, bytes);
        const Timing bare = bareParse(bytes);
        if (!real) {
            std::fprintf(stderr, "the page was not taken\n");
            return 1;
        }
        if (run == 0)
            continue;
        realMs.push_back(real->wall);
        realCpuMs.push_back(real->cpu);
        bareMs.push_back(bare.wall);
        std::printf("rows run %2d: %7.2f ms (CPU %7.2f ms), parse %7.2f ms\n", run, real->wall,
                    real->cpu, bare.wall);
    }
    const double realMedian = benchQuick::median(realMs);
    const double bareMedian = benchQuick::median(bareMs);
    std::printf("rows  median: %7.2f ms (CPU of all threads %7.2f ms)\nparse median: %7.2f ms\n",
                realMedian, benchQuick::median(realCpuMs), bareMedian);

    // What the filled model keeps: measured empty (the rows of before gone and freed) and
    // filled, the answer itself gone.
    preparePageVariables(sales, 0);
    sales.tab1()->data()->clear();
    waitForAsideWork();
    malloc_trim(0);
    const long long emptyResident = benchMemory::residentBytes();
    const long long emptyHeap = benchMemory::heapInUseBytes();
    if (!answerToRows(sales, bytes))
        return 1;
    waitForAsideWork();
    malloc_trim(0);
    std::printf("filled model: %.0f bytes resident per record, %.0f bytes of heap per record\n",
                double(benchMemory::residentBytes() - emptyResident) / recordCount,
                double(benchMemory::heapInUseBytes() - emptyHeap) / recordCount);
    preparePageVariables(sales, 0);

    // Opening the staff-logins page with 1000 rows and with 25.
    QQmlEngine engine;
    const std::unique_ptr<QQuickWindow> window = benchQuick::openWindow(engine);
    if (!window)
        return 1;
    QQmlComponent pageComponent(
        &engine, QUrl(QStringLiteral(
                     "qrc:/qt/qml/Kovanta/app/modules/loginControls/views/LoginControlsView.qml")));
    const std::string staffFixture = fixtures + "/staffInfo.json";
    std::vector<Opening> openings;
    for (int rows : {recordCount, smallCount}) {
        openings.push_back({rows,
                            benchPages::uncompressed(ScriptedAnswer::fromJson(
                                benchPages::listAnswer(benchPages::staffDocs(staffFixture, rows)))),
                            {}});
    }
    // From the page's creation (what a push makes: its controller, then its view) to the
    // first frame swapped once its rows are in the list.
    const auto open = [&](Opening &opening) -> std::optional<double> {
        server.answer("common/getAll", opening.answer);
        QElapsedTimer sincePush;
        sincePush.start();
        auto controller = std::make_unique<LoginControlsController>();
        std::unique_ptr<QQuickItem> view(
            qobject_cast<QQuickItem *>(pageComponent.createWithInitialProperties(
                {{QStringLiteral("controller"),
                  QVariant::fromValue<QObject *>(controller.get())}})));
        if (!view) {
            std::fprintf(stderr, "%s\n", qPrintable(pageComponent.errorString()));
            return std::nullopt;
        }
        view->setParentItem(window->contentItem());
        view->setSize(window->contentItem()->size());
        QQuickItem *list =
            benchQuick::findItem(benchQuick::findItem(view.get(), QStringLiteral("tab1Area")),
                                 QStringLiteral("listView"));
        const bool filled =
            list && benchQuick::waitFor(
                        [&] {
                            return controller->tab1()->data()->count() == opening.rows &&
                                   list->property("count").toInt() == opening.rows;
                        },
                        fillTimeoutMs);
        window->update();
        if (!filled || !benchQuick::waitForSwap(window.get())) {
            std::fprintf(stderr, "the page did not show %d rows\n", opening.rows);
            return std::nullopt;
        }
        const double ms = double(sincePush.nsecsElapsed()) / 1e6;
        view.reset();
        controller.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchQuick::waitForSwap(window.get());
        return ms;
    };
    for (int run = 0; run <= runs; ++run) {
        for (Opening &opening : openings) {
            const std::optional<double> ms = open(opening);
            if (!ms)
                return 1;
            if (run == 0)
                continue;
            opening.ms.push_back(*ms);
            std::printf("open %4d rows run %2d: %7.2f ms\n", opening.rows, run, *ms);
        }
    }
    for (const Opening &opening : openings)
        std::printf("open %4d rows median: %7.2f ms\n", opening.rows,
                    benchQuick::median(opening.ms));
    std::printf("open ratio (%d rows against %d): %.2f\n", recordCount, smallCount,
                benchQuick::median(openings[0].ms) / benchQuick::median(openings[1].ms));
    std::printf("ratio: %.2f\n", realMedian / bareMedian);
    return 0;
}
