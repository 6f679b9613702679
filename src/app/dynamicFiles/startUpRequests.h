#pragma once

#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/productType.h"
#include "app/dataModels/singleValue.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

// The bodies of the start-up loading and the reading of its catalogue answer.
namespace startUpRequests {

nlohmann::ordered_json softwareVersionBody();
nlohmann::ordered_json staffBody(const QString &staffId);
nlohmann::ordered_json businessBody();
// The five list queries, in the order the answer comes back.
nlohmann::ordered_json catalogueBody();

struct CatalogueLists
{
    std::vector<kovanta::records::ProductType> productTypes;
    std::vector<kovanta::records::SingleValue> colors;
    std::vector<kovanta::records::SingleValue> brands;
    std::vector<kovanta::records::SingleValue> financeCompanies;
    std::vector<kovanta::records::PaymentMethods> paymentMethods;
};

// All five lists, or nothing when any part is refused; failedPath then names the key path.
std::optional<CatalogueLists> readCatalogue(const nlohmann::ordered_json &answer,
                                            std::string &failedPath);

} // namespace startUpRequests
