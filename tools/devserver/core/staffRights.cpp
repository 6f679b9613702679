#include "staffRights.h"

#include "apiError.h"
#include "documentStore.h"

namespace kovanta::devserver {

namespace {

// A page id is allowed unless the level's page controls set it false.
bool pageAllowed(const Json &pageControls, const char *id)
{
    const auto value = pageControls.find(id);
    return value == pageControls.end() || *value != false;
}

} // namespace

void refuseRightsWrite(const DocumentStore &store, const std::string &staffId,
                       const std::string &model)
{
    if (model != "AdminStaff" && model != "AccessLevel")
        return;
    const Json *staff = store.findById("AdminStaff", staffId);
    const Json level = staff != nullptr && staff->contains("accessLevel")
                           ? store.answerForm("AdminStaff", *staff)["accessLevel"]
                           : Json();
    const Json pages = level.is_object() ? level.value("pageControls", Json::object()) : Json();
    // A level that cannot be read grants nothing.
    if (pages.is_object() && pageAllowed(pages, "master") && pageAllowed(pages, "loginControls"))
        return;
    throw ApiError(403, "ForbiddenError", "Your Access Level Does Not Allow Login Controls");
}

} // namespace kovanta::devserver
