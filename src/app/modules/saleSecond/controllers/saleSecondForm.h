#pragma once

#include "app/dataModels/secondStock.h"

#include <QString>
#include <QVariantList>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class FormModel;

// The pre-owned sale form: the unit found by its SKU, the sale and the customer.
namespace saleSecondForm {

struct Input
{
    const kovanta::records::SecondStock *unit = nullptr; // the sale corrected; none for new
    QString shopCity;
    QString shopState;
    bool indianShop = false;
    QString today; // "y-MM-dd"
};

FormModel *build(const Input &input);

// The unit fields of the form from a unit.
void showUnit(FormModel &form, const kovanta::records::SecondStock &unit);

// The save's own checks on the typed texts: a contact of 10 characters, a name, a city.
std::optional<QString> refusal(const FormModel &form);

// "skipMiddleWare", "selectedModel", "currentStatus", "isEditing", then the sale and
// customer values with the three typed texts last.
nlohmann::ordered_json saveBody(const FormModel &form, const QString &unitId,
                                const QString &saleStatus, bool editing);

} // namespace saleSecondForm
