#pragma once

#include <QLocale>

// The locale of the run: hi_IN when the stored "isSecondLanguage" is true, else en_US.
// The fallback locale is the same; the only supported locale is en_US.
QLocale appLocale(bool isSecondLanguage);
