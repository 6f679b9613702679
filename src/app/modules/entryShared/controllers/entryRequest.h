#pragma once

#include <QtGlobal>
#include <nlohmann/json_fwd.hpp>

class FormModel;

// Appends every field of the form to body as the text the user typed (an empty text stays
// ""), in form order. Entry commands take texts, never numbers: "9876543210" stays a text.
void appendFormTexts(nlohmann::ordered_json &body, const FormModel &form);

// Sign-up and password reset exist where a phone verification service does.
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
inline constexpr bool phoneVerificationAvailable = true;
#else
inline constexpr bool phoneVerificationAvailable = false;
#endif
