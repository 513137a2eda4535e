#include "toolbar/VMStatusBarMenuMgr.h"

#include "toolbar/menus/StatusMenuState.h"

// The pre-meeting menu's items; the pre-meeting module carries them out.

ui::MenuItemRef VMStatusBarMenuMgr::getStartVideoMeetingMenuItem() { return makeItem("Start a meeting with video", kStartVideoMeeting); }

ui::MenuItemRef VMStatusBarMenuMgr::getStartNoVideoMeetingMenuItem()
{
    return makeItem("Start a meeting without video", kStartNoVideoMeeting);
}

ui::MenuItemRef VMStatusBarMenuMgr::getJoinMeetingMenuItem() { return makeItem("Join a Meeting", kJoinMeeting); }

ui::MenuItemRef VMStatusBarMenuMgr::getScheduleMenuItem() { return makeItem("Schedule", kSchedule); }

// Offered while a direct share to a room system is available; usable only
// while the pre-meeting module says it can be used now.
ui::MenuItemRef VMStatusBarMenuMgr::getDirectShareMenuItem()
{
    const int64_t state = status_menu::directShareState();
    if (!(state & status_menu::kDirectShareAvailable))
        return nullptr;
    auto item = makeItem(state & status_menu::kDirectSharePresenting ? "Stop share" : "Share screen", kDirectShare);
    item->setEnabled((state & status_menu::kDirectShareUsable) != 0);
    return item;
}

ui::MenuItemRef VMStatusBarMenuMgr::getLoginMenuItem() { return makeItem("Sign In", kLogin); }

ui::MenuItemRef VMStatusBarMenuMgr::getLogoutMenuItem() { return makeItem("Log Out", kLogout); }

ui::MenuItemRef VMStatusBarMenuMgr::getSwitchAccountMenuItem() { return makeItem("Switch Account", kSwitchAccount); }

ui::MenuItemRef VMStatusBarMenuMgr::getQuitVelaMenuItem() { return makeItem("Quit Vela", kQuitVela); }
