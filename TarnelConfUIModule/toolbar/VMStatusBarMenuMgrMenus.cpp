/*
 * Assembles the menu shown during a meeting and the one shown outside it. Each section passes its
 * getters' results, nulls included, to status_menu::addItems, whose result tells whether anything
 * was added and so whether a separator is due. The meeting menu takes one of two layouts, a short
 * one for view-only users and the waiting room and a full one for the rest. Items appear in the
 * order of the calls, so moving a call moves its section.
 */
#include "toolbar/VMStatusBarMenuMgr.h"

#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/menus/StatusMenuState.h"
#include "ui/Menu.h"

// The two menus, section by section; a separator follows a section only
// where some item of it is offered.

ui::MenuRef VMStatusBarMenuMgr::getMenuForMeeting()
{
    auto* users = VMUserHelper::sharedHelper();
    // Without a local user there is no meeting menu, so callers must expect a null result.
    if (!users || !users->getMySelf())
        return nullptr;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool viewOnly = helper && helper->isViewOnly();
    const bool inWaitingRoom = helper && helper->isInSilentMode();
    auto menu = ui::Menu::create();
    // When both flags are set the short layout gets viewOnly as true, and the user sees the Q&A,
    // chat and hand items too.
    if (viewOnly || inWaitingRoom)
        addSilentModeItems(*menu, viewOnly);
    else
        addMeetingItems(*menu);
    return menu;
}

void VMStatusBarMenuMgr::addSilentModeItems(ui::Menu& menu, bool viewOnly)
{
    const bool setting = status_menu::addItems(menu, { getSettingMenuItem() });
    if (viewOnly) {
        if (setting)
            status_menu::addSeparator(menu);
        status_menu::addItems(menu, { getQAMenuItem(), getChatMenuItem(), getHandMenuItem() });
        status_menu::addSeparator(menu);
    } else {
        status_menu::addSeparator(menu);
    }
    status_menu::addItems(menu, { getLeaveMeetingMenuItem() });
}

void VMStatusBarMenuMgr::addMeetingItems(ui::Menu& menu)
{
    if (status_menu::addItems(menu, { getAudioMenuItem(), getVideoMenuItem() }))
        status_menu::addSeparator(menu);
    if (status_menu::addItems(menu, { getMuteAllMenuItem(), getUnmuteAllMenuItem() }))
        status_menu::addSeparator(menu);
    if (status_menu::addItems(menu, { getParticipantMenuItem(), getNewShareMenuItem(), getPauseResumeShareMenuItem() }))
        status_menu::addSeparator(menu);
    // The result is dropped on purpose of layout: no separator follows, so chat stands in one
    // section with the breakout, caption and invite items below.
    status_menu::addItems(menu, { getChatMenuItem() });
    if (status_menu::addItems(menu, { getBOMenuItem(), getClosedCaptionMenuItem(), getInviteMenuItem() }))
        status_menu::addSeparator(menu);
    if (status_menu::addItems(menu, { getLocalRecordMenuItem(), getCloudRecordMenuItem() }))
        status_menu::addSeparator(menu);
    addShareStopItems(menu);
    status_menu::addItems(menu, { getLeaveMeetingMenuItem() });
}

// The annotation item while sharing, the option items, and Stop Share while
// the user shares in the meeting or a direct share to a room presents.
void VMStatusBarMenuMgr::addShareStopItems(ui::Menu& menu)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    // Read once, so that the annotation item above and Stop Share below are decided from the same
    // answer.
    const bool sending = helper && helper->isSendingSharing();
    if (sending) {
        status_menu::addItems(menu, { getLockAnnotationPrivilegeMenuItem() });
        status_menu::addSeparator(menu);
    }
    if (status_menu::addItems(menu, { getAudioOptionMenuItem(), getVideoOptionMenuItem() }))
        status_menu::addSeparator(menu);
    if (sending || status_menu::isDirectSharePresenting()) {
        status_menu::addItems(menu, { getStopShareMenuItem() });
        status_menu::addSeparator(menu);
    }
}

ui::MenuRef VMStatusBarMenuMgr::getMenuForPT()
{
    auto menu = ui::Menu::create();
    // With automatic enabling off, the enabled state that getDirectShareMenuItem sets by hand is
    // kept.
    menu->setAutoenablesItems(false);
    // Read once and passed to both sections, so that they cannot disagree about the account state
    // within one menu.
    const bool signedIn = status_menu::isSignedIn();
    addPTMeetingItems(*menu, signedIn, status_menu::isPTBusy());
    addPTAccountItems(*menu, signedIn);
    status_menu::addItems(*menu, { getQuitVelaMenuItem() });
    return menu;
}

void VMStatusBarMenuMgr::addPTMeetingItems(ui::Menu& menu, bool signedIn, bool busy)
{
    // The flags stand before the call because addItems changes the menu: a signed-out or busy user
    // must not get the start items, and short-circuiting keeps the call from running.
    if (signedIn && !busy && status_menu::addItems(menu, { getStartVideoMeetingMenuItem(), getStartNoVideoMeetingMenuItem() }))
        status_menu::addSeparator(menu);
    bool offered = !busy && status_menu::addItems(menu, { getJoinMeetingMenuItem() });
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool onPrem = helper && helper->isOnPremVersion();
    // A null helper makes onPrem false, so the left side is already true and the helper is not
    // dereferenced.
    if (signedIn && (!onPrem || helper->isSupportScheduleMeeting4OnPrem()))
        offered = status_menu::addItems(menu, { getScheduleMenuItem() }) || offered;
    // The call must stay to the left of the ||. Written the other way round, an offered Join item
    // would make the expression true at once and Share screen would never be added.
    offered = status_menu::addItems(menu, { getDirectShareMenuItem() }) || offered;
    if (offered)
        status_menu::addSeparator(menu);
}

void VMStatusBarMenuMgr::addPTAccountItems(ui::Menu& menu, bool signedIn)
{
    bool offered = status_menu::addItems(menu, { getSettingMenuItem() });
    // Signed-in users get the switch and log-out items, others the sign-in item; either way
    // offered keeps the result of the settings item.
    if (signedIn)
        offered = status_menu::addItems(menu, { getSwitchAccountMenuItem(), getLogoutMenuItem() }) || offered;
    else
        offered = status_menu::addItems(menu, { getLoginMenuItem() }) || offered;
    if (offered)
        status_menu::addSeparator(menu);
}
