#pragma once

#include <QString>

#include "partyTexts.h"
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The body of a cart's bill save ("custom/saveSale", "custom/saveOtherSale",
// "custom/savePurchase"), in the server's key order:
//
//   "skipMiddleWare" true, the bill lines under linesKey, the fixed keys (totals, GST type,
//   member and bill type...), the side form's values in field order (the keys named in
//   dropWhenBlank left out when blank; every other key kept as held, "" included), the three
//   party texts "memberContact", "memberName", "memberCity", then each date copy holding
//   the value of dateKey.

struct CartBillParts
{
    std::string linesKey = "finalCart";
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    nlohmann::ordered_json fixed = nlohmann::ordered_json::object();
    nlohmann::ordered_json formValues = nlohmann::ordered_json::object();
    std::vector<std::string> dropWhenBlank;
    PartyTexts party;
    std::string dateKey = "invDate";
    std::vector<std::string> dateCopies;
};

nlohmann::ordered_json cartBillBody(const CartBillParts &parts);

// The blank rule of the saves: absent, null, an empty text or the text "null".
bool isBlankJson(const nlohmann::ordered_json &value);
// A form value's text: the text of a string, empty for anything else (null included).
QString jsonText(const nlohmann::ordered_json &value);
