/*
 * Keeps one entry per controller type and hands out instances by class name. A look-up tries the
 * long-lived object first, then the newest instance still alive, and only then runs the stored
 * factory. Instances are held by QPointer, so one that dies with its page turns null and is
 * skipped or swept out without an unregister call. A type has to be registered before it is looked
 * up, or the answer is null.
 */
#include "mainBinding.h"

#include "app/dynamicFiles/globalController.h"

#include <QJSEngine>
#include <algorithm>

namespace {
MainBinding *currentInstance = nullptr;
} // namespace

MainBinding::MainBinding(QObject *parent)
    : QObject(parent)
{
    currentInstance = this;
}

MainBinding::~MainBinding()
{
    // A newer registry may have taken the slot already; destroying the older one must not clear
    // it.
    if (currentInstance == this)
        currentInstance = nullptr;
}

MainBinding *MainBinding::instance()
{
    return currentInstance;
}

MainBinding *MainBinding::create(QQmlEngine *, QJSEngine *)
{
    // Keeps the QML engine from deleting an object that C++ made and still reaches through
    // instance().
    QJSEngine::setObjectOwnership(currentInstance, QJSEngine::CppOwnership);
    return currentInstance;
}

void MainBinding::put(QObject *controller)
{
    controller->setParent(this);
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    // The runtime class name is the key, so a subclass is filed under its own name and a look-up
    // by its base class misses it.
    const QByteArray type = controller->metaObject()->className();
    if (Registration *entry = registration(type)) {
        entry->longLived = controller; // a second put of a type keeps the newer one
        return;
    }
    m_registrations.push_back({type, {}, controller, {}});
}

void MainBinding::lazyPut(const QByteArray &type, Factory factory)
{
    // Only future creations change: a long-lived controller or a live instance of the type is
    // still found before the new factory runs.
    if (Registration *entry = registration(type)) {
        entry->factory = std::move(factory);
        return;
    }
    m_registrations.push_back({type, std::move(factory), {}, {}});
}

QObject *MainBinding::find(const QByteArray &type, QObject *owner)
{
    if (QObject *live = findLive(type))
        return live;
    Registration *entry = registration(type);
    return entry ? makeOwned(*entry, owner) : nullptr;
}

QObject *MainBinding::findLive(const QByteArray &type) const
{
    const Registration *entry = registration(type);
    if (!entry)
        return nullptr;
    if (entry->longLived)
        return entry->longLived;
    // The newest live instance: a page opened on top shadows an older one of its kind.
    for (auto it = entry->instances.rbegin(); it != entry->instances.rend(); ++it) {
        if (*it)
            return *it;
    }
    return nullptr;
}

QObject *MainBinding::createFor(const QByteArray &type, QObject *owner)
{
    // Unlike find(), this passes over live instances. With page A holding X, find() gives X, while
    // createFor() makes Y for page B; findLive() then gives Y until B dies, and X again after
    // that.
    Registration *entry = registration(type);
    if (!entry)
        return nullptr;
    if (entry->longLived)
        return entry->longLived;
    return makeOwned(*entry, owner);
}

QObject *MainBinding::controllerFor(const QString &type, QObject *owner)
{
    return find(type.toUtf8(), owner);
}

bool MainBinding::isRegistered(const QByteArray &type) const
{
    return registration(type) != nullptr;
}

bool MainBinding::isLongLived(const QByteArray &type) const
{
    const Registration *entry = registration(type);
    return entry && entry->longLived;
}

QList<QByteArray> MainBinding::registrationOrder() const
{
    QList<QByteArray> order;
    for (const Registration &entry : m_registrations)
        order.append(entry.type);
    return order;
}

GlobalController *MainBinding::globalController()
{
    return find<GlobalController>();
}

void MainBinding::disposeUnownedControllers()
{
    for (Registration &entry : m_registrations) {
        for (QPointer<QObject> &instance : entry.instances) {
            // Parentage tells the two kinds apart: a controller made without an owner has the
            // registry as parent, one made for a page does not. Long-lived controllers also have
            // this parent but are not in instances, so they survive.
            if (instance && instance->parent() == this)
                delete instance.data();
        }
        std::erase_if(entry.instances, [](const QPointer<QObject> &p) { return p.isNull(); });
    }
}

MainBinding::Registration *MainBinding::registration(const QByteArray &type)
{
    auto it = std::find_if(m_registrations.begin(), m_registrations.end(),
                           [&](const Registration &entry) { return entry.type == type; });
    // Points into the vector, so the next push_back may invalidate it; use it at once and don't
    // store it.
    return it == m_registrations.end() ? nullptr : &*it;
}

const MainBinding::Registration *MainBinding::registration(const QByteArray &type) const
{
    return const_cast<MainBinding *>(this)->registration(type);
}

QObject *MainBinding::makeOwned(Registration &entry, QObject *owner)
{
    if (!entry.factory)
        return nullptr;
    QObject *controller = entry.factory();
    QJSEngine::setObjectOwnership(controller, QJSEngine::CppOwnership);
    controller->setParent(owner ? owner : this);
    // Sweeping here keeps the list from growing with each page opened. The new instance goes last,
    // which the backward search in findLive() relies on.
    std::erase_if(entry.instances, [](const QPointer<QObject> &p) { return p.isNull(); });
    entry.instances.emplace_back(controller);
    return controller;
}
