#include "themes.h"

#include <QJSEngine>

namespace {
Themes *currentInstance = nullptr;
} // namespace

Themes::Themes(bool darkMode, QObject *parent)
    : QObject(parent)
    , m_darkMode(darkMode)
{
    currentInstance = this;
}

Themes::~Themes()
{
    if (currentInstance == this)
        currentInstance = nullptr;
}

Themes *Themes::instance()
{
    return currentInstance;
}

Themes *Themes::create(QQmlEngine *, QJSEngine *)
{
    if (!currentInstance)
        return new Themes; // a lone QML engine (tests) gets the light theme; it owns it
    QJSEngine::setObjectOwnership(currentInstance, QJSEngine::CppOwnership);
    return currentInstance;
}
