#pragma once

// Catalogue records as the server lists them, and the app-wide catalogue lists' answer, for
// the tests of pages that read or keep the catalogue.

#include "support/testServer.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace support {

nlohmann::ordered_json productTypeRecord(const std::string &id, const std::string &name,
                                         int gstPercent, const std::string &hsn = "8517",
                                         bool useInPreOwned = true,
                                         const std::string &profileImage = "");
// A brand, colour or finance company ("SingleValue").
nlohmann::ordered_json namedValueRecord(const std::string &id, const std::string &valueType,
                                        const std::string &name, const std::string &remarks = "",
                                        const std::string &profileImage = "");
nlohmann::ordered_json paymentMethodRecord(const std::string &id, const std::string &name,
                                           const std::string &remarks = "");
// A product model of that type and brand (whole records; nested as the server answers).
nlohmann::ordered_json productModelRecord(const std::string &id, const std::string &name,
                                          const nlohmann::ordered_json &productType,
                                          const nlohmann::ordered_json &brand,
                                          std::vector<std::string> colourIds, double dealerPrice,
                                          double sellingPrice, int minQty,
                                          const std::string &profileImage = "");

// The app-wide catalogue lists ("common/getMultipleAll"), in the order they are asked for.
struct CatalogueLists
{
    std::vector<nlohmann::ordered_json> productTypes;
    std::vector<nlohmann::ordered_json> colors;
    std::vector<nlohmann::ordered_json> brands;
    std::vector<nlohmann::ordered_json> financeCompanies;
    std::vector<nlohmann::ordered_json> paymentMethods;
};
ScriptedAnswer catalogueListsAnswer(const CatalogueLists &lists);

} // namespace support
