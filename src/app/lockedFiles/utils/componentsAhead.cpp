/*
 * Starts an asynchronous compile for each new address once the object is active and has an engine;
 * both setters end in compile, so they may be called in either order.
 */
#include "componentsAhead.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <algorithm>

ComponentsAhead::ComponentsAhead(QObject *parent)
    : QObject(parent)
{}

ComponentsAhead::~ComponentsAhead() = default;

void ComponentsAhead::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    emit activeChanged();
    compile();
}

void ComponentsAhead::setUrls(const QList<QUrl> &urls)
{
    if (urls == m_urls)
        return;
    m_urls = urls;
    emit urlsChanged();
    compile();
}

int ComponentsAhead::compiled() const
{
    return int(std::count_if(m_components.begin(), m_components.end(),
                             [](const QQmlComponent *c) { return c->isReady(); }));
}

void ComponentsAhead::compile()
{
    // Null when no QML engine is tied to this object. Nothing is marked as asked then, so a later
    // call can still start the work.
    QQmlEngine *engine = qmlEngine(this);
    if (!m_active || !engine)
        return;
    for (const QUrl &url : std::as_const(m_urls)) {
        // m_asked outlives changes of the list: an address dropped and listed again is not
        // compiled twice, and a failed one is not tried again.
        if (url.isEmpty() || m_asked.contains(url))
            continue;
        m_asked.append(url);
        // Kept while this lives, so the engine keeps the compiled types for the page.
        auto *component = new QQmlComponent(engine, url, QQmlComponent::Asynchronous, this);
        connect(component, &QQmlComponent::statusChanged, this, &ComponentsAhead::compiledChanged);
        m_components.push_back(component);
    }
}
