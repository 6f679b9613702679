#pragma once

class QObject;

// A page opened without the arguments it needs goes back at once: once it is on the stack,
// so the step back has a page to leave. Nothing happens when context has gone by then.
void goBackSoon(QObject *context);
