#pragma once

#include <QString>

// Puts a SKU on the clipboard and says so in the snack bar ("SKU Copied", 4 s).
void copySku(const QString &sku);
