#pragma once

#include <QLoggingCategory>

// Keys and outcomes only: never stored values.
Q_DECLARE_LOGGING_CATEGORY(lcStorage)
