/*
 * Answers the status menu's questions about the user's state and helps fill the menu. Pre-meeting
 * values are looked up over the shared bridge by a type and subtype pair, with ptNumber reducing
 * each answer to a number; caption and share state come from the meeting's own managers. Nothing
 * is cached, so each call reads the current state.
 */
#include "toolbar/menus/StatusMenuState.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/Value.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "sharing/VMFitBarMgr.h"
#include "toolbar/view/ToolbarLocalUser.h"
#include "ui/Menu.h"

namespace status_menu {

namespace {

base::Value ptValue(int32_t type, int32_t subType)
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    return bridge ? bridge->vmPTData().getEventValueForType(type, subType) : base::Value();
}

int64_t ptNumber(int32_t type, int32_t subType)
{
    const auto value = ptValue(type, subType);
    return value.isNumber() ? value.longLongValue() : 0;
}

} // namespace

bool isSignedIn() { return ptNumber(4, 3) != 0; }

bool isPTBusy() { return ptNumber(6, 13) != 0; }

int64_t directShareState() { return ptNumber(8, 13); }

bool isDirectSharePresenting()
{
    constexpr int64_t presenting = kDirectShareUsable | kDirectSharePresenting;
    // Both bits must be set: 6 and 7 pass, while 4 alone, presenting but not usable, does not.
    return (directShareState() & presenting) == presenting;
}

void sendPTEvent(int32_t type, int32_t subType)
{
    if (auto* bridge = VMUIInterfaceBridge::sharedBridge())
        bridge->vmPTData().eventChangedWithType(type, subType);
}

bool hostPicksCaptionTypist()
{
    auto* users = VMUserHelper::sharedHelper();
    return users && !users->getClosedCaptionEditorUser() && toolbar_state::readLocalUser().host;
}

bool isMySharePaused()
{
    auto fitbars = managers::fitbarMgr();
    bool paused = false;
    // The call's result says whether the flag was filled in; both it and the flag must be true.
    return fitbars && fitbars->isSendingSharePaused(&paused) && paused;
}

bool addItems(ui::Menu& menu, std::initializer_list<ui::MenuItemRef> items)
{
    bool added = false;
    for (const auto& item : items)
        if (item)
            added = menu.addItem(item) || added;
    return added;
}

void addSeparator(ui::Menu& menu) { menu.addItem(ui::MenuItem::separatorItem()); }

} // namespace status_menu
