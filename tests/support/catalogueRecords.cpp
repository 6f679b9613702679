/*
 * Builds catalogue records as ordered JSON, and the answer that delivers whole catalogue lists in
 * one response. Product types and brands are made first and then nested into product models, while
 * colours are referred to by id alone. Keys keep the order written here, and a shared fixed time
 * stamp makes the output the same on each run.
 */
#include "catalogueRecords.h"

#include "recordFixtures.h"

namespace support {

namespace {
const char *stamp = "2024-03-05T10:00:00.000Z";

// Wraps records as a single finished page: "hasNextPage" is false, so there is nothing further to
// fetch. An empty vector still gives a page, with an empty "docs" array.
nlohmann::ordered_json listOf(const std::vector<nlohmann::ordered_json> &docs)
{
    return {{"data", {{"docs", docs}, {"hasNextPage", false}}}};
}
} // namespace

nlohmann::ordered_json productTypeRecord(const std::string &id, const std::string &name,
                                         int gstPercent, const std::string &hsn, bool useInPreOwned,
                                         const std::string &profileImage)
{
    return {{"_id", id},
            {"typeName", name},
            {"hsn", hsn},
            {"gstPercent", gstPercent},
            {"profileImage", profileImage},
            {"useInPreOwned", useInPreOwned},
            {"status", 1},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

nlohmann::ordered_json namedValueRecord(const std::string &id, const std::string &valueType,
                                        const std::string &name, const std::string &remarks,
                                        const std::string &profileImage)
{
    return {{"_id", id},
            {"valueType", valueType},
            {"valueName", name},
            {"remarks", remarks},
            {"profileImage", profileImage},
            {"status", 1},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

nlohmann::ordered_json paymentMethodRecord(const std::string &id, const std::string &name,
                                           const std::string &remarks)
{
    return {{"_id", id},   {"methodName", name}, {"remarks", remarks},
            {"status", 1}, {"createdAt", stamp}, {"updatedAt", stamp}};
}

// The product type should be a full record as productTypeRecord() makes it, and the brand is
// embedded as given. The model number is derived from the id, so "m1" gives "N-m1".
nlohmann::ordered_json productModelRecord(const std::string &id, const std::string &name,
                                          const nlohmann::ordered_json &productType,
                                          const nlohmann::ordered_json &brand,
                                          std::vector<std::string> colourIds, double dealerPrice,
                                          double sellingPrice, int minQty,
                                          const std::string &profileImage)
{
    // The flag is erased from a copy, so the caller can go on using the same type record
    // elsewhere.
    nlohmann::ordered_json type = productType;
    type.erase("useInPreOwned"); // a model's nested type has no pre-owned flag
    return {{"_id", id},
            {"productType", type},
            {"brand", brand},
            {"pcolors", std::move(colourIds)},
            {"modelName", name},
            {"modelNumber", "N-" + id},
            {"dealerPrice", dealerPrice},
            {"sellingPrice", sellingPrice},
            {"minQty", minQty},
            {"profileImage", profileImage},
            {"status", 1},
            {"createdAt", stamp},
            {"updatedAt", stamp}};
}

// The lists are told apart by position alone, so their order matters and an empty list must still
// take its slot. Each element has its own "data" wrapper: the first colour is at
// data[1].data.docs[0].
ScriptedAnswer catalogueListsAnswer(const CatalogueLists &lists)
{
    return ScriptedAnswer::fromJson(
        {{"data", nlohmann::ordered_json::array(
                      {listOf(lists.productTypes), listOf(lists.colors), listOf(lists.brands),
                       listOf(lists.financeCompanies), listOf(lists.paymentMethods)})}});
}

} // namespace support
