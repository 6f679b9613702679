#pragma once

#include <QString>
#include <nlohmann/json_fwd.hpp>

class FormModel;

// The three forms of an access level (its name, its page rights, its activity rights) and
// the bodies of their saves. Every body starts as the last access-level list query.
namespace accessLevelForms {

// "accessName" alone.
FormModel *buildLevelForm(const QString &accessName);
// One tick box per menu id, in menu order (each parent before its children), showing the
// level's effective right.
FormModel *buildPageAccessForm(const nlohmann::ordered_json &pageControls);
// "add_data", "edit_data", "delete_data", showing the level's effective rights.
FormModel *buildActivityForm(const nlohmann::ordered_json &activityControls);

// New level: "useData" {"accessName"}; a rename adds "useUpdateWhere".
nlohmann::ordered_json levelBody(const nlohmann::ordered_json &lastQuery, const FormModel &form,
                                 const QString &editReference);
// "useData" {"pageControls": every menu id to true or false}, "useUpdateWhere",
// "skipMiddleWare".
nlohmann::ordered_json pageAccessBody(const nlohmann::ordered_json &lastQuery,
                                      const FormModel &form, const QString &levelId);
// "useData" {"activityControls": the stored map with the three rights overwritten, so keys
// this form does not show ("notify1", "notify2") are kept}, "useUpdateWhere", "skipMiddleWare".
nlohmann::ordered_json activityBody(const nlohmann::ordered_json &lastQuery, const FormModel &form,
                                    const nlohmann::ordered_json &storedControls,
                                    const QString &levelId);

} // namespace accessLevelForms
