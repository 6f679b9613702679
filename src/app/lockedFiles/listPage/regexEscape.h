#pragma once

#include <QString>

// User text placed in a "$regex" value: a backslash before each of \ ^ $ . | ? * + ( ) [ ] { },
// so what the user typed is matched literally; letters, digits, blanks and "@" stay as typed.
QString escapeRegexText(const QString &text);
