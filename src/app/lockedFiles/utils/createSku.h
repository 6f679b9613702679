#pragma once

#include <QString>

// A new SKU number: a random whole number from 1000 to 100999, then the current time in
// milliseconds since the Unix epoch (AppClock), both in decimal, back to back.
QString createSku();
