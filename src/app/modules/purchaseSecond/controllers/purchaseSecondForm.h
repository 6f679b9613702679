#pragma once

#include "app/dataModels/secondStock.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class FormModel;
class MultiUploadTarget;
class UploadTarget;

// The pre-owned purchase form: the unit, its customer and the customer's ID proofs.
namespace purchaseSecondForm {

struct Input
{
    const kovanta::records::SecondStock *unit = nullptr; // the opened unit; none for a new one
    QVariantList productTypes;                           // the pre-owned types, by "_id"
    QVariantList brands;
    QString shopCity;
    QString shopState;
    bool indianShop = false;
    QString today; // "y-MM-dd"
    UploadTarget *photo = nullptr;
    MultiUploadTarget *proofs = nullptr;
};

FormModel *build(const Input &input);

// The save's own checks on the typed texts of model, contact, name and city, in that order.
std::optional<QString> refusal(const FormModel &form);

// The body of "custom/saveSecondPurchase" (reference "0") or "custom/updateSecondPurchase":
// "skipMiddleWare", "profileImage", "proofMedia", the form's values with the four typed
// texts, then for an edit "stockId" and, when the unit has one, its whole transaction.
nlohmann::ordered_json saveBody(const FormModel &form, const QString &photoName,
                                const QStringList &proofs, const QString &reference,
                                const std::optional<nlohmann::ordered_json> &transaction);

} // namespace purchaseSecondForm
