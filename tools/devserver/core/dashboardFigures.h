#pragma once

#include "documentStore.h"

#include <chrono>

namespace kovanta::devserver {

// The home page's figures, from the live records:
// "allPatients": temporary-purchase units still in stock;
// "allPayments": selling prices of the units sold today;
// "allWaiting": sale bills whose payment is not received;
// "visitGraph": eight points, the seven days before today and today, each the number of
// units sold that day (the app draws the last seven).
Json dashboardFigures(const DocumentStore &store, std::chrono::sys_days today);

} // namespace kovanta::devserver
