#pragma once

#include <QString>

// A failed start-up step's retry banner that also says why the step failed (the failure's
// own message): the reason stays on screen, under the step, until "Retry".
void retryBannerWithCause(const QString &text, const QString &cause);
