/*
 * Defines the storage category; its debug messages are off by default.
 */
#include "storageLog.h"

Q_LOGGING_CATEGORY(lcStorage, "kovanta.storage", QtInfoMsg)
