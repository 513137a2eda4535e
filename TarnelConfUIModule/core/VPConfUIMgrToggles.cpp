// The UI manager's toggles from the meeting's menus, shortcuts and the
// bridge: participants without video, the self spotlight and the meeting
// controls kept shown.
#include "business/IQorVideoAPI.h"
#include "audio/VMRecordMgr.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VPConfSharingMainViewController.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

namespace {
// The one meeting size in which the local user may spotlight themself.
constexpr int32_t kSpotlightSelfUserCount = 2;
// What the video interface's active-video query asks for: the speaker view's user.
constexpr int32_t kActiveVideoOfSpeakerView = 1;
// The first id of a real participant's video.
constexpr uint32_t kFirstVideoUserId = 2;
} // namespace

// Flips the stored preference before any view is told, so a view that reads it back meets the new
// value. Without the video interface neither the preference nor the views change.
void VPConfUIMgr::toggleNoVideoUsers()
{
    auto* video = VMConfHelper::getVideoApi();
    if (!video)
        return;
    auto& preferences = static_cast<IQorVideoPreferenceAPI&>(*video);
    // The old value is kept because the toolbar step below decides by it: true means that these
    // users have just become visible again.
    const bool wereHidden = preferences.IsHideNoVideoUsers();
    preferences.SetHideNoVideoUsers(!wereHidden);
    if (auto strip = thumbnailController())
        strip->toggleNoVideoUsers();
    auto wall = getWallViewController();
    if (wall)
        wall->toggleNoVideoUser();
    auto toolbar = managers::toolbarController();
    if (auto buttons = toolbar ? toolbar->buttonContainer() : nullptr) {
        // Once the users are shown again the count button goes, in whatever view. When they have
        // just been hidden it appears in wall view only: with wereHidden false and the speaker
        // view in use, the buttons stay as they are.
        if (wereHidden)
            buttons->hideNoVideoUserCountButton();
        else if (wall && wall->isWallViewMode())
            buttons->showNoVideoUserCountButton();
    }
    // activeVideoID() gives 0 when no video manager can be reached, so the wall can be handed 0
    // here.
    if (wall)
        wall->resetNoVideoViewActiveSpeakerId(activeVideoID());
    // The recording comes last, after the strip and the wall have been told of the new setting.
    if (auto record = recordMgr())
        record->setRecordContent(0);
}

// The spotlight preference is read here and not written, so a caller that changes it must do so
// before this call; the views then follow what is stored.
void VPConfUIMgr::toggleSpotlightSelf()
{
    auto main = mainUIMgr();
    auto* users = VMUserHelper::sharedHelper();
    // Tested from left to right, so the null checks guard the calls after them. The user count
    // must match exactly: with one or three users nothing happens.
    if (!main || main->isMinimalVideoMode() || !users || users->getAllUserCount() != kSpotlightSelfUserCount
        || !main->isWindowShowingActiveVideo())
        return;
    // Strip and speaker view are refreshed before the preference is read, so this happens whether
    // the spotlight is on or off, and even without a video interface.
    auto strip = thumbnailController();
    if (strip)
        strip->updateVideoUsers();
    if (auto active = main->activeVideoController())
        active->startActiveVideo();
    auto* video = VMConfHelper::getVideoApi();
    if (!video)
        return;
    // With the spotlight off, the active mark in the user list is cleared and no notification is
    // sent.
    if (!static_cast<IQorVideoPreferenceAPI&>(*video).IsMyVideoSpotlighted()) {
        if (strip && strip->videosMgr())
            strip->videosMgr()->clearActiveIDOnUserList();
        return;
    }
    const uint32_t speaker = video->GetActiveVideoID(kActiveVideoOfSpeakerView);
    // Sent for real participants only: a speaker id of 0 or 1 posts nothing, an id of 2 is posted.
    if (speaker >= kFirstVideoUserId)
        VPConfEventHandler::notifyObject("Noti_User_ActiveVideo_For_Deck", base::Value(speaker));
}

// The setting comes from the conference helper and must be up to date before the call. The same
// value goes to every bar, so they hold or release together; a missing bar is skipped. Without a
// helper, hold is false.
void VPConfUIMgr::toggleMeetingControls()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    const bool hold = helper && helper->isAccessibilityNotAllowAutoHidden();
    if (auto toolbar = managers::toolbarController())
        toolbar->updateToolbarShowing(hold);
    if (auto fit = managers::getFitMgr())
        fit->updateToolbarShowing(hold);
    if (auto minimal = managers::minimalVideoMgr())
        minimal->updateMinibarShowing(hold);
    if (auto strip = thumbnailController(); strip && strip->videosMgr())
        strip->videosMgr()->updateFloatingWindowBarShowing(hold);
    // Held controls leave the share's status tips alone; only releasing them hides the tips.
    if (hold)
        return;
    if (auto sharing = managers::sharingViewController())
        sharing->hideStatusTips();
}
