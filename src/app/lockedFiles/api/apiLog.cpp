/*
 * Defines the API log category, with debug messages off by default.
 */
#include "apiLog.h"

Q_LOGGING_CATEGORY(lcApi, "kovanta.api", QtInfoMsg)
