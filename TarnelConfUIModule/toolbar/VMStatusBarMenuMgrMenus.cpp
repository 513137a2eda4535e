#include "toolbar/VMStatusBarMenuMgr.h"

#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "toolbar/StatusMenuState.h"
#include "ui/Menu.h"

// The two menus, section by section; a separator follows a section only
// where some item of it is offered.

using status_menu::addItems;
using status_menu::addSeparator;

ui::MenuRef VMStatusBarMenuMgr::getMenuForMeeting()
{
    auto* users = VMUserHelper::sharedHelper();
    if (!users || !users->getMySelf())
        return nullptr;
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool viewOnly = helper && helper->isViewOnly();
    const bool inWaitingRoom = helper && helper->isInSilentMode();
    auto menu = ui::Menu::create();
    if (viewOnly || inWaitingRoom)
        addSilentModeItems(*menu, viewOnly);
    else
        addMeetingItems(*menu);
    return menu;
}

void VMStatusBarMenuMgr::addSilentModeItems(ui::Menu& menu, bool viewOnly)
{
    const bool setting = addItems(menu, { getSettingMenuItem() });
    if (viewOnly) {
        if (setting)
            addSeparator(menu);
        addItems(menu, { getQAMenuItem(), getChatMenuItem(), getHandMenuItem() });
        addSeparator(menu);
    } else {
        addSeparator(menu);
    }
    addItems(menu, { getLeaveMeetingMenuItem() });
}

void VMStatusBarMenuMgr::addMeetingItems(ui::Menu& menu)
{
    if (addItems(menu, { getAudioMenuItem(), getVideoMenuItem() }))
        addSeparator(menu);
    if (addItems(menu, { getMuteAllMenuItem(), getUnmuteAllMenuItem() }))
        addSeparator(menu);
    if (addItems(menu, { getParticipantMenuItem(), getNewShareMenuItem(), getPauseResumeShareMenuItem() }))
        addSeparator(menu);
    addItems(menu, { getChatMenuItem() });
    if (addItems(menu, { getBOMenuItem(), getClosedCaptionMenuItem(), getInviteMenuItem() }))
        addSeparator(menu);
    if (addItems(menu, { getLocalRecordMenuItem(), getCloudRecordMenuItem() }))
        addSeparator(menu);
    addShareStopItems(menu);
    addItems(menu, { getLeaveMeetingMenuItem() });
}

// The annotation item while sharing, the option items, and Stop Share while
// the user shares in the meeting or a direct share to a room presents.
void VMStatusBarMenuMgr::addShareStopItems(ui::Menu& menu)
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool sending = helper && helper->isSendingSharing();
    if (sending) {
        addItems(menu, { getLockAnnotationPrivilegeMenuItem() });
        addSeparator(menu);
    }
    if (addItems(menu, { getAudioOptionMenuItem(), getVideoOptionMenuItem() }))
        addSeparator(menu);
    if (sending || status_menu::isDirectSharePresenting()) {
        addItems(menu, { getStopShareMenuItem() });
        addSeparator(menu);
    }
}

ui::MenuRef VMStatusBarMenuMgr::getMenuForPT()
{
    auto menu = ui::Menu::create();
    menu->setAutoenablesItems(false);
    const bool signedIn = status_menu::isSignedIn();
    addPTMeetingItems(*menu, signedIn, status_menu::isPTBusy());
    addPTAccountItems(*menu, signedIn);
    addItems(*menu, { getQuitVelaMenuItem() });
    return menu;
}

void VMStatusBarMenuMgr::addPTMeetingItems(ui::Menu& menu, bool signedIn, bool busy)
{
    if (signedIn && !busy && addItems(menu, { getStartVideoMeetingMenuItem(), getStartNoVideoMeetingMenuItem() }))
        addSeparator(menu);
    bool offered = !busy && addItems(menu, { getJoinMeetingMenuItem() });
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool onPrem = helper && helper->isOnPremVersion();
    if (signedIn && (!onPrem || helper->isSupportScheduleMeeting4OnPrem()))
        offered = addItems(menu, { getScheduleMenuItem() }) || offered;
    offered = addItems(menu, { getDirectShareMenuItem() }) || offered;
    if (offered)
        addSeparator(menu);
}

void VMStatusBarMenuMgr::addPTAccountItems(ui::Menu& menu, bool signedIn)
{
    bool offered = addItems(menu, { getSettingMenuItem() });
    if (signedIn)
        offered = addItems(menu, { getSwitchAccountMenuItem(), getLogoutMenuItem() }) || offered;
    else
        offered = addItems(menu, { getLoginMenuItem() }) || offered;
    if (offered)
        addSeparator(menu);
}
