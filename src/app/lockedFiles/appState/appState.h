#pragma once

#include <QMetaObject>
#include <QString>
#include <functional>
#include <type_traits>
#include <vector>

class QObject;

namespace kovanta::records::singleValue {
struct SingleValue;
} // namespace kovanta::records::singleValue

// What the shared parts (lists, forms, exports, uploads, the server client) need of the
// app-wide state, without knowing the controller that holds it. The app-wide controller
// implements these and installs itself; each look-up is null while nothing is installed
// (tests of parts that need none of it).
//
//     if (appState::BusyFlag *busy = appState::busyFlag(); busy && busy->isProcessing())
//         return; // a save or delete runs
//
// The "on...Changed" members connect a callable run on each change, for as long as the
// receiver lives.
namespace appState {

using Notice = std::function<void()>;

// The app-wide busy flag: a save, delete or export is running.
class BusyFlag
{
public:
    virtual ~BusyFlag();
    virtual bool isProcessing() const = 0;
    virtual void setIsProcessing(bool processing) = 0;
    virtual QMetaObject::Connection onProcessingChanged(QObject *receiver, Notice notice) = 0;
};

// The shared progress-button state: "idle", "loading", "success" or "fail".
class ButtonStateHolder
{
public:
    virtual ~ButtonStateHolder();
    virtual QString buttonState() const = 0;
    virtual void setButtonState(const QString &state) = 0;
    virtual QMetaObject::Connection onButtonStateChanged(QObject *receiver, Notice notice) = 0;
};

// Progress of the running media upload, 0.0 to 100.0.
class UploadProgress
{
public:
    virtual ~UploadProgress();
    virtual double uploadPercent() const = 0;
    virtual void setUploadPercent(double percent) = 0;
    virtual QMetaObject::Connection onUploadPercentChanged(QObject *receiver, Notice notice) = 0;
};

// The signed-in member's rights; a refusal shows the warning "Limited Access!".
class AccessRights
{
public:
    virtual ~AccessRights();
    virtual bool isAddAllowed() = 0;
    virtual bool isEditAllowed() = 0;
    virtual bool isDeleteAllowed() = 0;
};

// 1 connected, 0 none.
class ConnectionState
{
public:
    virtual ~ConnectionState();
    virtual int connectionStatus() const = 0;
    virtual QMetaObject::Connection onConnectionStatusChanged(QObject *receiver, Notice notice) = 0;
};

// The catalogue lists loaded after sign-in that shared displays read.
class CatalogueColours
{
public:
    virtual ~CatalogueColours();
    virtual const std::vector<kovanta::records::singleValue::SingleValue> &colors() const = 0;
    virtual QMetaObject::Connection onCatalogueChanged(QObject *receiver, Notice notice) = 0;
};

// The parts an owner provides; a part it does not provide stays null.
struct Parts
{
    BusyFlag *busy = nullptr;
    ButtonStateHolder *button = nullptr;
    UploadProgress *upload = nullptr;
    AccessRights *access = nullptr;
    ConnectionState *connection = nullptr;
    CatalogueColours *catalogue = nullptr;
};

// Installs the parts of owner, replacing any earlier ones; they are forgotten when owner is
// destroyed or uninstalled.
void install(QObject *owner, const Parts &parts);
// Forgets the parts, only when owner is the one installed.
void uninstall(const QObject *owner);
// Installs every part that provider implements.
template <class Provider> void installAll(Provider *provider)
{
    Parts parts;
    if constexpr (std::is_base_of_v<BusyFlag, Provider>)
        parts.busy = provider;
    if constexpr (std::is_base_of_v<ButtonStateHolder, Provider>)
        parts.button = provider;
    if constexpr (std::is_base_of_v<UploadProgress, Provider>)
        parts.upload = provider;
    if constexpr (std::is_base_of_v<AccessRights, Provider>)
        parts.access = provider;
    if constexpr (std::is_base_of_v<ConnectionState, Provider>)
        parts.connection = provider;
    if constexpr (std::is_base_of_v<CatalogueColours, Provider>)
        parts.catalogue = provider;
    install(provider, parts);
}

BusyFlag *busyFlag();
ButtonStateHolder *buttonStateHolder();
UploadProgress *uploadProgress();
AccessRights *accessRights();
ConnectionState *connectionState();
CatalogueColours *catalogueColours();
// The installed owner (null when none): a context object for timers that must not outlive it.
QObject *owner();

} // namespace appState
