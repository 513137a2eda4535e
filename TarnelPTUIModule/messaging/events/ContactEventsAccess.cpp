/*
 * Reaches the contacts panel and the account queries by walking from a global object to the one
 * behind it, testing pointers on the way and caching nothing, so each answer reflects the objects
 * present at that call.
 */
#include "messaging/events/ContactEventsAccess.h"

#include "TNPTUI/CTNPTUI.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "mainwindow/VPMainWindowController.h"

namespace contact_events {

VMPTIMContentViewController* panel()
{
    auto main = ptmanagers::mainWindowController();
    return main ? main->IMContentViewController() : nullptr;
}

bool hasSink() { return g_pPTUI != nullptr; }

namespace {

ITNPTAppAPI* application() { return g_pPTUI ? g_pPTUI->GetPTAppAPI() : nullptr; }

} // namespace

bool isAutoResponseON()
{
    ITNPTAppAPI* app = application();
    return app && app->IsAutoResponseON();
}

bool isDirectoryMode()
{
    ITNPTAppAPI* app = application();
    return app && app->IsDirectoryModeON();
}

} // namespace contact_events
