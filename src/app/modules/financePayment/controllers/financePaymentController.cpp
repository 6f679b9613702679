/*
 * Sets up a catalogue page with two tabs, finance companies and payment methods, by describing
 * each to CatalogueController. The constructor registers a record type, list settings, row kind
 * and form fields for each tab; ready then starts the first load. Fetching, searching and saving
 * are left to the base class.
 */
#include "financePaymentController.h"

#include "app/dataModels/paymentMethods.h"
#include "app/dataModels/singleValue.h"
#include "app/modules/catalogueShared/controllers/catalogueFields.h"

#include <nlohmann/json.hpp>

namespace {
using namespace catalogueFields;

// The key "valueName" also stands in the sort and search settings of the finance tab, so a renamed
// key has to change in all of them.
std::vector<FieldSpec> financeFields()
{
    return {nameField(QStringLiteral("valueName"), QStringLiteral("Finance Company"),
                      QStringLiteral("HDB/BFL")),
            remarksField()};
}

// "methodName" is likewise repeated in the sort and search settings of its tab.
std::vector<FieldSpec> methodFields()
{
    return {nameField(QStringLiteral("methodName"), QStringLiteral("Payment Method"),
                      QStringLiteral("Cash/Paytm/Bank")),
            remarksField()};
}
} // namespace

FinancePaymentController::FinancePaymentController(QObject *parent)
    : CatalogueController(parent)
{
    using kovanta::records::PaymentMethods;
    using kovanta::records::SingleValue;
    // The same valueType pair stands in condition and in fixedData. The two must agree: a company
    // saved with another valueType would not match the condition its own list is fetched with.
    addCatalogueTab<SingleValue>(
        {.list = {.title = QStringLiteral("Finance Company"),
                  .model = "SingleValue",
                  .sort = "valueName",
                  .message = "Finance Company Info",
                  .pageSize = 1000,
                  .searchFields = {QStringLiteral("valueName"), QStringLiteral("remarks")}},
         .condition = {{"valueType", "finance"}},
         .fixedData = {{"valueType", "finance"}},
         .imageSlot = QStringLiteral("firstImage"),
         .row = catalogueRows::Kind::namedValue,
         .fields = financeFields});
    // Payment methods carry no picture: their save sends only the form's two values.
    addCatalogueTab<PaymentMethods>(
        {.list = {.title = QStringLiteral("Payment Methods"),
                  .model = "PaymentMethod",
                  .sort = "methodName",
                  .message = "Payment Method",
                  .pageSize = 1000,
                  .searchFields = {QStringLiteral("methodName"), QStringLiteral("remarks")}},
         .condition = nullptr,
         .fixedData = nlohmann::ordered_json::object(),
         .imageSlot = QString(),
         .row = catalogueRows::Kind::method,
         .fields = methodFields});
}

void FinancePaymentController::ready()
{
    // Only the first tab is requested here, with "init" as the reason.
    fetchDataTab1(QStringLiteral("init"));
}
