#pragma once

#include <QLoggingCategory>

// Requests are logged by method, path and status only: never headers or bodies.
Q_DECLARE_LOGGING_CATEGORY(lcApi)
