/*
 * Builds the JSON bodies of the start-up requests and turns the catalogue answer into typed lists.
 * The catalogue is one request holding five queries, and readCatalogue tells the lists apart by
 * position alone. A query added, removed or moved in catalogueBody therefore needs the same change
 * in readCatalogue, its size check included. Nothing here sends a request or keeps state between
 * calls.
 */
#include "startUpRequests.h"

#include "app/lockedFiles/api/apiJsonHelper.h"

#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace startUpRequests {

ordered_json softwareVersionBody()
{
    return ordered_json::object();
}

ordered_json staffBody(const QString &staffId)
{
    return {{"useModel", "AdminStaff"}, {"useWhere", {{"_id", staffId.toStdString()}}}};
}

ordered_json businessBody()
{
    return {{"useModel", "BusinessInfo"},
            {"useWhere", {{"status", 1}}},
            {"useMessage", "Business Info"}};
}

namespace {
ordered_json listQuery(const char *model, ordered_json where, const char *sort)
{
    return {{"useModel", model}, {"useWhere", std::move(where)}, {"useSort", sort}};
}

// Both conditions must hold: "color" gives {"$and": [{"valueType": "color"}, {"status": 1}]}.
ordered_json liveValuesOfType(const char *valueType)
{
    return {{"$and", ordered_json::array({{{"valueType", valueType}}, {{"status", 1}}})}};
}

// Reads part `index` of the answer's list with a record-list reader.
template <class Reader>
auto readPart(const ordered_json &parts, std::size_t index, Reader reader, std::string &failedPath)
    -> std::optional<std::decay_t<decltype(reader(std::string_view{}).value())>>
{
    auto result = apiJsonHelper(reader, parts.at(index));
    if (!result.ok()) {
        // Written on refusal only, so a good part leaves failedPath as it was. A bad third list
        // gives "data[2].data.docs " followed by the reader's own description.
        failedPath = "data[" + std::to_string(index) + "].data.docs " + result.error().describe();
        return std::nullopt;
    }
    return std::move(result).value();
}
} // namespace

ordered_json catalogueBody()
{
    return {{"useData", ordered_json::array({
                            listQuery("ProductType", {{"status", 1}}, "typeName"),
                            listQuery("SingleValue", liveValuesOfType("color"), "valueName"),
                            listQuery("SingleValue", liveValuesOfType("brand"), "valueName"),
                            listQuery("SingleValue", liveValuesOfType("finance"), "valueName"),
                            listQuery("PaymentMethod", {{"status", 1}}, "methodName"),
                        })}};
}

std::optional<CatalogueLists> readCatalogue(const ordered_json &answer, std::string &failedPath)
{
    const auto data = answer.find("data");
    // The exact size also keeps parts.at(index) in readPart from throwing for indexes 0 to 4.
    if (data == answer.end() || !data->is_array() || data->size() != 5) {
        failedPath = "data: not a list of five list answers";
        return std::nullopt;
    }
    using namespace kovanta::records;
    // The parts are read in turn up to the first refusal, so failedPath names the earliest bad
    // one.
    auto types = readPart(*data, 0, productTypeFromJson, failedPath);
    if (!types)
        return std::nullopt;
    auto colors = readPart(*data, 1, singleValueFromJson, failedPath);
    if (!colors)
        return std::nullopt;
    auto brands = readPart(*data, 2, singleValueFromJson, failedPath);
    if (!brands)
        return std::nullopt;
    auto finance = readPart(*data, 3, singleValueFromJson, failedPath);
    if (!finance)
        return std::nullopt;
    auto methods = readPart(*data, 4, paymentMethodsFromJson, failedPath);
    if (!methods)
        return std::nullopt;
    return CatalogueLists{std::move(*types), std::move(*colors), std::move(*brands),
                          std::move(*finance), std::move(*methods)};
}

} // namespace startUpRequests
