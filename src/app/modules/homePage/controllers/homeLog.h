#pragma once

#include <QLoggingCategory>

// Home figures the record reader refused, with the failing key path (never the answer).
Q_DECLARE_LOGGING_CATEGORY(lcHome)
