/*
 * Defines the logging category under which refused list answers are reported.
 */
#include "listLog.h"

Q_LOGGING_CATEGORY(lcLists, "kovanta.lists")
