// The member register's own command: a new member stored whole.

#include "apiError.h"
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
// ("skipMiddleWare", the look-up helpers); the store fills in the keys it left blank.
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
    const Json record = m_store.insert(memberModel, fields, "");
    Json answer;
    answer["message"] = body["memberType"].get<std::string>() + " Info Saved Successfully";
    answer["data"] = m_store.answerForm(memberModel, record);
    return answer;
}

} // namespace kovanta::devserver
