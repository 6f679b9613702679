#pragma once

#include <QJSEngine>

// For QML singletons that are app-wide C++ objects: QML gets the instance main() (or a
// test) made and never deletes it; an engine running without one gets its own.
template <typename T> T *qmlAppInstance()
{
    if (T *existing = T::instance()) {
        QJSEngine::setObjectOwnership(existing, QJSEngine::CppOwnership);
        return existing;
    }
    return new T; // owned by the engine
}
