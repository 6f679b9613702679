/*
 * Keeps a table that ties each reader's name to a check and an acceptance test, both plain
 * function pointers. For record lists and dates the check is a round trip: the input is read,
 * written, read again and written again, and both written texts must agree. Input refused at the
 * first reading passes, since there is nothing to write back. The JSON readers take their checks
 * from answerInputs.h instead, and share one acceptance test.
 */
#include "recordInputs.h"

#include "answerInputs.h"

#include "app/dataModels/barterInfo.h"
#include "app/dataModels/core/dateTime.h"
#include "app/dataModels/purchaseInvoice.h"
#include "app/dataModels/saleInvoice.h"
#include "app/dataModels/secondStock.h"

#include <nlohmann/json.hpp>

namespace {
using nlohmann::ordered_json;

// A list reader: what it accepts, written with toJson and read again, gives the same text.
template <auto Reader> std::string checkList(std::string_view input)
{
    // The reader is a template argument, not a parameter, so each instance has the bare signature
    // that the table stores.
    const auto first = Reader(input);
    if (!first.ok())
        return {};
    ordered_json written = ordered_json::array();
    for (const auto &record : first.value())
        written.push_back(record.toJson());
    const std::string text = written.dump();
    const auto again = Reader(text);
    if (!again.ok())
        return "written form refused: " + again.error().describe();
    ordered_json rewritten = ordered_json::array();
    for (const auto &record : again.value())
        rewritten.push_back(record.toJson());
    // The second text is compared with the first, not with the input: an input with extra spaces
    // differs from its own written form and still keeps the property.
    if (rewritten.dump() != text)
        return "written form reads back differently";
    return {};
}

template <auto Reader> bool acceptsList(std::string_view input)
{
    return Reader(input).ok();
}

bool acceptsDateTime(std::string_view input)
{
    return kovanta::records::DateTime::parse(input).has_value();
}

std::string checkDateTime(std::string_view input)
{
    using kovanta::records::DateTime;
    const auto parsed = DateTime::parse(input);
    if (!parsed)
        return {};
    const std::string written = parsed->toString();
    const auto again = DateTime::parse(written);
    if (!again)
        return "written form refused: " + written;
    // Value and text are both compared, as either could change while the other stays the same.
    if (!(*again == *parsed) || again->toString() != written)
        return "written form reads back differently: " + written;
    // The round trip alone would let a year such as 10000 pass if it were written and read back
    // alike, so the range is tested separately.
    const auto year = parsed->civil().year;
    if (year < 1 || year > 9999)
        return "year outside 1 to 9999 accepted: " + written;
    return {};
}
} // namespace

const std::vector<FuzzedReader> &fuzzedReaders()
{
    using namespace kovanta::records;
    // Built on the first call and never changed afterwards, so the pointers that fuzzedReader
    // gives out stay valid until the program ends.
    static const std::vector<FuzzedReader> readers{
        {"saleInvoice", checkList<saleInvoiceFromJson>, acceptsList<saleInvoiceFromJson>},
        {"purchaseInvoice", checkList<purchaseInvoiceFromJson>,
         acceptsList<purchaseInvoiceFromJson>},
        {"barterInfo", checkList<barterInfoFromJson>, acceptsList<barterInfoFromJson>},
        {"secondStock", checkList<secondStockFromJson>, acceptsList<secondStockFromJson>},
        {"dateTime", checkDateTime, acceptsDateTime},
        {"plainJson", checkPlainJson, acceptsJson},
        {"piecewise", checkPiecewise, acceptsJson},
    };
    return readers;
}

// An unknown name gives null, which callers must test before use.
const FuzzedReader *fuzzedReader(std::string_view name)
{
    for (const FuzzedReader &reader : fuzzedReaders())
        if (name == reader.name)
            return &reader;
    return nullptr;
}
