/*
 * Keeps the one installed owner with the parts it provides, and answers the look-ups from them.
 * Each part look-up goes through live(), which tests the guarded owner pointer first, so a
 * destroyed owner gives null and not a dangling part.
 */
#include "appState.h"

#include <QObject>
#include <QPointer>

namespace appState {

namespace {
struct Installed
{
    QPointer<QObject> owner;
    Parts parts;
};

Installed &installed()
{
    static Installed current;
    return current;
}

// A part of the installed owner, null once the owner is gone.
template <class Part> Part *live(Part *Parts::*member)
{
    const Installed &current = installed();
    return current.owner ? current.parts.*member : nullptr;
}
} // namespace

// Each destructor is its class's only virtual function that is not pure; defining it here gives
// the vtable one home.
BusyFlag::~BusyFlag() = default;
ButtonStateHolder::~ButtonStateHolder() = default;
UploadProgress::~UploadProgress() = default;
AccessRights::~AccessRights() = default;
ConnectionState::~ConnectionState() = default;
CatalogueColours::~CatalogueColours() = default;

void install(QObject *owner, const Parts &parts)
{
    // A null owner clears the state, whatever parts came with it.
    installed() = owner ? Installed{owner, parts} : Installed{};
}

void uninstall(const QObject *owner)
{
    // An owner already replaced must not remove its successor.
    if (installed().owner == owner)
        installed() = {};
}

BusyFlag *busyFlag()
{
    return live(&Parts::busy);
}

ButtonStateHolder *buttonStateHolder()
{
    return live(&Parts::button);
}

UploadProgress *uploadProgress()
{
    return live(&Parts::upload);
}

AccessRights *accessRights()
{
    return live(&Parts::access);
}

ConnectionState *connectionState()
{
    return live(&Parts::connection);
}

CatalogueColours *catalogueColours()
{
    return live(&Parts::catalogue);
}

QObject *owner()
{
    return installed().owner;
}

} // namespace appState
