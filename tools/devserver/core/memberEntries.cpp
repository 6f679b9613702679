#include "memberEntries.h"

#include "apiError.h"
#include "documentStore.h"
#include "recordValues.h"

namespace kovanta::devserver {

void refuseEntryWithoutMember(const DocumentStore &store, const std::string &model,
                              const Json &fields, bool isNew)
{
    if ((model != "MemberTransaction" && model != "MemberMedia") || !fields.is_object())
        return;
    const auto member = fields.find("memberId");
    if (member == fields.end() && !isNew)
        return;
    if (member == fields.end() || member->is_null() ||
        (member->is_string() && member->get_ref<const std::string &>().empty()))
        throw validationError("memberId is Required");
    if (!member->is_string() || !isLive(store.findById("MemberInfo", member->get<std::string>())))
        throw validationError("Invalid Reference memberId");
}

} // namespace kovanta::devserver
