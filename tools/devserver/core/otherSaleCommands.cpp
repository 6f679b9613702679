// "custom/saveOtherSale": a bill of typed goods that are not stock units, and its PDF lines.
#include "apiError.h"
#include "moneyRules.h"
#include "recordValues.h"
#include "shopBackend.h"

namespace kovanta::devserver {

namespace {

// A line as the bill keeps it: the record's keys in order, texts as sent, amounts as read.
Json storedLine(const Json &line)
{
    // The object test comes first, so a line that is a bare text or a list gets the same refusal
    // as one without a product.
    if (!line.is_object() || textAt(line, "otherProduct").empty())
        throw validationError("otherProduct is Required");
    // Built from an empty object, so keys the client adds beyond those copied here do not reach
    // the stored bill.
    Json stored = Json::object();
    for (const char *key : {"otherProduct", "otherDescription", "otherHsnCode", "otherSku"})
        stored[key] = textAt(line, key);
    // Unlike the amounts, the percentage must be a JSON number: 18 is taken, the text "18" is
    // refused.
    if (!valueAt(line, "gstPercent").is_number())
        throw validationError("gstPercent is Required");
    stored["gstPercent"] = valueAt(line, "gstPercent");
    // Throws when the four amounts disagree. What is stored are the doubles it read, so an amount
    // sent as "450" is kept as the number 450.0.
    const SaleLineAmounts amounts = saleLineAmounts(line);
    stored["saleBasicPrice"] = amounts.saleBasicPrice;
    stored["saleGstAmount"] = amounts.saleGstAmount;
    stored["saleDiscount"] = amounts.saleDiscount;
    stored["sellingPrice"] = amounts.sellingPrice;
    // Set here whatever status the client sent with the line.
    stored["currentStatus"] = "soldOut";
    return stored;
}

std::string amountText(const Json &value)
{
    // A number is written as its JSON text, so 1180.0 prints as "1180.0"; a missing or non-number
    // value prints as a dash.
    return value.is_number() ? value.dump() : "-";
}

} // namespace

Json ShopBackend::saveOtherSale(const Json &body, const Session *)
{
    // All checks on the body's lines and figures run before billParty and the insert, so a bill
    // refused by them leaves no record behind.
    const Json &lines = valueAt(body, "stock");
    if (!lines.is_array() || lines.empty())
        throw validationError("stock is Required");
    for (const char *key : {"invNumberDisplay", "invDate", "memberContact", "memberName"}) {
        if (textAt(body, key).empty())
            throw validationError(std::string(key) + " is Required");
    }
    if (!valueAt(body, "finalQty").is_number())
        throw validationError("finalQty is Required");
    // Each total is converted once here, so a missing, negative or non-decimal one is refused
    // before the lines are read, and the bill stores numbers even where the client sent text.
    Json billAmounts = Json::object();
    for (const char *key :
         {"finalBasicPrice", "finalGstAmount", "finalSubTotal", "invDiscount", "finalNetAmount"})
        billAmounts[key] = amountAt(body, key);
    Json stock = Json::array();
    for (const Json &line : lines)
        stock.push_back(storedLine(line));
    // Given the lines as sent, not the stored copies; it reads their amounts again with the same
    // routine, so both hold the same values.
    checkSaleBillFigures(body, lines);

    const std::string memberId = billParty(body, "Customer");
    // Only non-empty text is kept for this key; anything else is stored as null. In the bill
    // below, isGstBilling is likewise strict: only the JSON value true counts, so the text "true"
    // or a missing key gives false.
    const Json &finance = valueAt(body, "financeCompany");
    // The amounts as the app computed them: the server adds no totals of its own.
    const Json bill = {
        {"memberId", memberId},
        {"finalQty", valueAt(body, "finalQty")},
        {"finalBasicPrice", billAmounts["finalBasicPrice"]},
        {"finalGstAmount", billAmounts["finalGstAmount"]},
        {"finalSubTotal", billAmounts["finalSubTotal"]},
        {"finalNetAmount", billAmounts["finalNetAmount"]},
        {"finalRoundOff", textAt(body, "finalRoundOff")},
        {"invDate", textAt(body, "invDate")},
        {"invNumberDisplay", textAt(body, "invNumberDisplay")},
        {"invDiscount", billAmounts["invDiscount"]},
        {"gstType", textAt(body, "gstType")},
        {"stock", std::move(stock)},
        {"isGstBilling", valueAt(body, "isGstBilling") == true},
        {"financeCompany", finance.is_string() && !finance.get_ref<const std::string &>().empty()
                               ? finance
                               : Json()}};
    const Json saved = m_store.insert("OtherSale", bill, "");
    // The answer carries only the new record's id, not the whole bill.
    Json data;
    data["_id"] = saved["_id"];
    Json answer;
    answer["message"] = "Other Sale Info Saved Successfully";
    answer["data"] = std::move(data);
    return answer;
}

std::vector<std::string> ShopBackend::otherSalePdfLines(const std::string &id) const
{
    const Json *stored = m_store.findById("OtherSale", id);
    // An unknown id gives an empty list, which a caller can tell from a real bill because that has
    // at least its heading lines.
    if (stored == nullptr)
        return {};
    // The stored bill holds the customer as an id. The name and contact can be printed only if the
    // answer form has put the member's record in its place; otherwise the customer shows as a
    // dash.
    const Json bill = m_store.answerForm("OtherSale", *stored);
    const Json &party = valueAt(bill, "memberId");
    // The first ten characters of the date are its day: "2024-03-05T00:00:00.000Z" prints as
    // "2024-03-05". A shorter text is printed whole.
    std::vector<std::string> lines = {"Invoice: " + textAt(bill, "invNumberDisplay"),
                                      "Date: " + textAt(bill, "invDate").substr(0, 10),
                                      "Customer: " + (party.is_object()
                                                          ? textAt(party, "memberName") + " (" +
                                                                textAt(party, "memberContact") + ")"
                                                          : std::string("-")),
                                      ""};
    for (const Json &line : valueAt(bill, "stock")) {
        // One row for each line, for example "Case | Blue | C-1 | 450.0".
        lines.push_back(textAt(line, "otherProduct") + " | " + textAt(line, "otherDescription") +
                        " | " + textAt(line, "otherSku") + " | " +
                        amountText(valueAt(line, "sellingPrice")));
    }
    lines.push_back("");
    lines.push_back("Net Amount: " + amountText(valueAt(bill, "finalNetAmount")));
    return lines;
}

} // namespace kovanta::devserver
