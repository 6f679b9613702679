// Reading a 1000-record page: the full reader (its own parse included) against the bare
// ordered_json parse of the same text. The last output line is "ratio: R", the worse
// reader/parse ratio of the two pages.

#include "../common/benchPages.h"
#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/stockProduct.h"

#include <benchmark/benchmark.h>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;
constexpr int pageSize = 1000;

// Initialised before main runs; the pages that read this path are built later, on the first call
// of page().
const std::string fixtures = KOVANTA_RECORD_FIXTURES;

std::string saleInvoicePage()
{
    return benchPages::saleInvoiceDocs(fixtures + "/saleInvoice.json", pageSize).dump();
}

std::string stockProductPage()
{
    return benchPages::stockProductDocs(fixtures + "/stockProduct.json", pageSize).dump();
}

// The returned reference stays valid until the program exits, so a benchmark can hold it across
// its whole loop. A name other than the two keys makes at() throw std::out_of_range.
const std::string &page(const std::string &model)
{
    // The first call builds both pages, whichever one is asked for; later calls only look them up.
    static const std::map<std::string, std::string> pages{{"SaleInvoice", saleInvoicePage()},
                                                          {"PurchaseStock", stockProductPage()}};
    return pages.at(model);
}

void parseOnly(benchmark::State &state, const std::string &model)
{
    const std::string &text = page(model);
    for (auto _ : state) {
        // Keeps the optimiser from dropping a parse whose result nobody reads.
        benchmark::DoNotOptimize(Json::parse(text));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Reader takes the page's text and returns something that tests false on failure and otherwise
// points to a container with size().
template <class Reader>
void fullReader(benchmark::State &state, const std::string &model, Reader reader)
{
    const std::string &text = page(model);
    for (auto _ : state) {
        auto result = reader(text);
        // A short page would look faster than it is, so a wrong record count fails the run just as
        // a failed read does.
        if (!result || result->size() != pageSize) {
            state.SkipWithError("the page was not read");
            return;
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Keeps each run's CPU time per iteration (the reader is single-threaded; CPU time is
// steadier than wall time on a busy machine) beside the usual console output.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const auto &run : runs) {
            // Repetitions also report aggregates such as the mean, which are left out here, as are
            // runs ended by SkipWithError.
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                // Repeated runs share a name, so the last one reported wins.
                times[run.benchmark_name()] = run.GetAdjustedCPUTime();
            }
        }
    }
    std::map<std::string, double> times;
};

} // namespace

// The second argument completes the benchmark's name, here "parseOnly/SaleInvoice", which main
// looks up; the string picks the page. Both sides of a ratio need the same unit, because the
// stored times are in it.
BENCHMARK_CAPTURE(parseOnly, SaleInvoice, std::string("SaleInvoice"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullReader, SaleInvoice, std::string("SaleInvoice"),
                  &kovanta::records::saleInvoiceFromJson)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(parseOnly, PurchaseStock, std::string("PurchaseStock"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullReader, PurchaseStock, std::string("PurchaseStock"),
                  &kovanta::records::stockProductFromJson)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    // Asking for the sizes here also builds the pages before any benchmark starts.
    for (const char *model : {"SaleInvoice", "PurchaseStock"}) {
        std::cout << model << " page: " << pageSize << " records, " << page(model).size()
                  << " bytes\n";
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double worst = 0;
    for (const char *model : {"SaleInvoice", "PurchaseStock"}) {
        const auto parse = reporter.times.find(std::string("parseOnly/") + model);
        const auto read = reporter.times.find(std::string("fullReader/") + model);
        // A benchmark that was filtered out or failed has no time, so its model is passed over;
        // with no complete pair the last line reads "ratio: 0".
        if (parse == reporter.times.end() || read == reporter.times.end()) {
            continue;
        }
        // For example, 30 ms read against 20 ms parse gives 1.5.
        const double ratio = read->second / parse->second;
        worst = std::max(worst, ratio);
        std::cout << model << " reader/parse: " << ratio << "\n";
    }
    std::cout << "ratio: " << worst << std::endl;
    benchmark::Shutdown();
    return 0;
}
