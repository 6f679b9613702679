/*
 * Defines the logging category for the home page's refused figures.
 */
#include "homeLog.h"

Q_LOGGING_CATEGORY(lcHome, "kovanta.home")
