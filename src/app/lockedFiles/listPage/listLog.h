#pragma once

#include <QLoggingCategory>

// List answers the record readers refused, with the failing key path (never bodies).
Q_DECLARE_LOGGING_CATEGORY(lcLists)
