#pragma once

// Records the billing and report tests answer with: the catalogue values and payment
// methods of their shop, set up on 11 January 2024, and the party of a bill.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace support {

// A brand, colour or finance company ("SingleValue") of the shop.
nlohmann::ordered_json shopValueRecord(const std::string &id, const std::string &valueType,
                                       const std::string &name);
nlohmann::ordered_json shopPaymentMethodRecord(const std::string &id, const std::string &name);
// A customer or vendor ("MemberInfo", the record fixture's) with that contact and name;
// memberType "Customer" or "Vendor".
nlohmann::ordered_json memberRecord(const std::string &id, const std::string &contact,
                                    const std::string &name, const std::string &memberType);

} // namespace support
