#pragma once

#include <memory>

class DashboardController;
class FrameSessionHooks;
class GlobalController;
class MainBinding;
class Navigator;

// The connections that carry the app-wide controller's and the sign-out's news to the
// dashboard and the navigator. Calls go from the screens to the app-wide side only; the way
// back is these signals, connected once at start-up where the registry is built.
namespace shellWiring {

// What the start-up loading leads to: the dashboard's menu once the business record came
// (no menu without a dashboard), and the update page when the server demands an update.
void connectStartUp(GlobalController &global, DashboardController *dashboard, Navigator &navigator);

// Every page shown releases the app-wide busy flag: a flag left up by an action that never
// finished cannot block the saves, deletes and exports of the next page.
void releaseBusyOnEveryPage(GlobalController &global, Navigator &navigator);

// Every opening asks the signed-in login's rights; a refused one shows what the menu shows
// for a locked entry, or, for a denied activity, the access checks' warning.
void guardRoutes(GlobalController &global, DashboardController *dashboard, Navigator &navigator);

// A request refused for the login's rights (rightsRecheck.h) reads its staff record again,
// as the start-up loading does, and locks the page shown (the dashboard's body, or the page
// on top) when the rights read now deny it. Installed until the next call (null: none).
void recheckRightsOnRefusal(GlobalController *global, DashboardController *dashboard,
                            Navigator *navigator);

// All four, for the registry's app-wide and dashboard controllers: the app's start-up wiring.
void connectShell(MainBinding &registry, Navigator &navigator);

// The frame's sign-out hooks, their screen steps reaching the registry's dashboard and the
// navigator.
std::shared_ptr<FrameSessionHooks> sessionHooksFor(MainBinding &registry, Navigator &navigator);

} // namespace shellWiring
