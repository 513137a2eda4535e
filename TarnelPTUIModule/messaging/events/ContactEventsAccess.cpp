#include "messaging/events/ContactEventsAccess.h"

#include "TNPTUI/CTNPTUI.h"
#include "business/ITNPTAppAPI.h"
#include "core/PTManagers.h"
#include "core/VPLoader.h"
#include "core/VPPTAppInterfaceAdapter.h"
#include "mainwindow/VPMainWindowController.h"
#include "signin/VPLoginWindowController.h"

namespace contact_events {

VMMessengerAdapter* messenger() { return ptmanagers::messengerAdapter().get(); }

VMChatMgr* chatMgr()
{
    return ptmanagers::chatMgr().get();
}

VPLoginWindowController* loginController()
{
    return ptmanagers::loginController().get();
}

VPMainWindowController* mainWindowController() { return ptmanagers::mainWindowController().get(); }

VMPTIMContentViewController* panel()
{
    VPMainWindowController* main = mainWindowController();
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
