#pragma once

#include "app/dataModels/businessInfo.h"

#include <QString>
#include <nlohmann/json_fwd.hpp>
#include <optional>

class FormModel;
class QObject;
class UploadTarget;

// The two forms over the shop's business record, and what their save sends.
namespace businessForms {

inline const QString business = QStringLiteral("Business");
inline const QString presets = QStringLiteral("Presets");

// "Business Info": the logo card (upload state in `logo`) and six cards of fields, each
// starting at the record's value. Where the record's "countryCode" is "91" the contacts and
// the postcode have fixed lengths and the State is a pick of the state list.
FormModel *businessInfoForm(const kovanta::records::BusinessInfo &record, UploadTarget *logo,
                            QObject *parent);
// "Presets Info": three cards of switches.
FormModel *presetsInfoForm(const kovanta::records::BusinessInfo &record, QObject *parent);

// "useData" of a save in field order: for the business form first "profileImage" (the logo's
// stored name, "" when removed); texts as texts, "stockAge" as a whole number, switches as
// true/false. None when the stock age is not a whole number the record can hold.
std::optional<nlohmann::ordered_json> formData(const FormModel &form, const QString &kind,
                                               const QString &logoName);

// The PUT body of "common/updateOne" for the business record.
nlohmann::ordered_json saveBody(const QString &kind, nlohmann::ordered_json useData,
                                const std::string &recordId);

} // namespace businessForms
