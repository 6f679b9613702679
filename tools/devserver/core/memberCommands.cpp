// The member register's own command: a new member stored whole.

#include "apiError.h"
#include "dateTimeText.h"
#include "modelSchemas.h"
#include "shopBackend.h"

namespace kovanta::devserver {

namespace {
const std::string memberModel = "MemberInfo";

bool isMemberType(const Json &value)
{
    return value == "Customer" || value == "Vendor" || value == "Barter" || value == "Temp";
}
} // namespace

// "custom/saveNewMember": the member as the form sent it, minus the form's own keys
// ("skipMiddleWare", the look-up helpers), with every key the member reader needs.
Json ShopBackend::saveNewMember(const Json &body, const Session *)
{
    const auto name = body.find("memberName");
    if (name == body.end() || !name->is_string() || name->get<std::string>().empty())
        throw validationError("memberName is Required");
    if (!isMemberType(body.value("memberType", Json())))
        throw validationError("Invalid memberType");
    const ModelSchema &schema = schemaOf(memberModel);
    Json fields = Json::object();
    for (const auto &[key, value] : body.items()) {
        if (key != "skipMiddleWare" && !schema.isHelperKey(key))
            fields[key] = value;
    }
    fields["memberPassword"] = "";
    const std::string today = recordTimeText(m_clock());
    for (const Field &field : schema.fields) {
        if (fields.contains(field.name) || field.name == "_id" || field.name == "status" ||
            field.name == "createdAt" || field.name == "updatedAt")
            continue;
        if (field.kind == FieldKind::flag)
            fields[field.name] = false;
        else if (field.kind == FieldKind::date)
            fields[field.name] = today;
        else
            fields[field.name] = "";
    }
    const Json record = m_store.insert(memberModel, fields, "");
    Json answer;
    answer["message"] = body["memberType"].get<std::string>() + " Info Saved Successfully";
    answer["data"] = m_store.answerForm(memberModel, record);
    return answer;
}

} // namespace kovanta::devserver
