/*
 * Builds shop and party records by taking a ready-made record and overwriting selected fields.
 * Values and payment methods come from the catalogue builders and get this shop's set-up day;
 * parties start from a fixture.
 */
#include "billingRecords.h"

#include "catalogueRecords.h"
#include "signedInApp.h"

#include <nlohmann/json.hpp>

namespace support {

namespace {
const char *setUpDay = "2024-01-11T08:15:00.000Z";

nlohmann::ordered_json madeOnSetUpDay(nlohmann::ordered_json record)
{
    // Assigning to a key that already exists keeps its place in the ordered object, so only the
    // two dates change.
    record["createdAt"] = setUpDay;
    record["updatedAt"] = setUpDay;
    return record;
}
} // namespace

nlohmann::ordered_json shopValueRecord(const std::string &id, const std::string &valueType,
                                       const std::string &name)
{
    return madeOnSetUpDay(namedValueRecord(id, valueType, name));
}

nlohmann::ordered_json shopPaymentMethodRecord(const std::string &id, const std::string &name)
{
    return madeOnSetUpDay(paymentMethodRecord(id, name));
}

nlohmann::ordered_json memberRecord(const std::string &id, const std::string &contact,
                                    const std::string &name, const std::string &memberType)
{
    // Fields not overwritten below keep the fixture's values, whatever the member type.
    nlohmann::ordered_json made = recordFixture("memberInfo");
    made["_id"] = id;
    made["memberContact"] = contact;
    made["memberName"] = name;
    made["memberType"] = memberType;
    return made;
}

} // namespace support
