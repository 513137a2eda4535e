// What each item of the participant menu does: one call on the manager that
// owns the action, then the menu closes.
#include "participants/VPMenuWindowController.h"

#include "audio/VMAudioMgr.h"
#include "audio/VMClosedCaptionMgr.h"
#include "audio/VMRecordMgr.h"
#include "business/IQorUser.h"
#include "core/MeetingManagers.h"
#include "core/VMUserHelper.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMSilentModeHelper.h"
#include "participants/VPHCWindowController.h"
#include "ui/Window.h"
#include "video/VMCameraControlHelper.h"
#include "video/VMPinVideoMgr.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMgr.h"

namespace {

// The dialogs a menu item opens appear on the menu's screen.
ui::ScreenRef taMenuScreen(const VMMenuRef& menu)
{
    // Returns null when there is no menu or its window is gone, so the dialogs must be called with
    // a possibly null screen.
    auto window = menu ? menu->window() : nullptr;
    return window ? window->screen() : nullptr;
}

} // namespace

// The user is looked up again at the click, since they may have left while the menu was open; then
// the menu just closes. The tag is offered to all three groups, and each ignores tags it does not
// list. Tags must therefore stay distinct across the groups, or one click would run two actions.
void VPMenuWindowController::onMenuAction(VMMenuItem& item)
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* user = users ? users->getQorUserById(static_cast<uint32_t>(m_userId)) : nullptr;
    if (user) {
        const long tag = item.tag();
        actOnUser(tag, *user);
        actOnVideo(tag, *user);
        actOnRoles(tag, *user);
    }
    // Must come last: actOnRoles reads the screen from m_userMenu, which closeMenu resets.
    closeMenu();
}

// Audio, chat, captions, the waiting room and the own video.
void VPMenuWindowController::actOnUser(long tag, IQorUser& user)
{
    const uint32_t id = user.GetUserId();
    auto* conf = VPConfHelper::sharedConfHelper();
    switch (tag) {
    case kMuteTag:
        if (auto audio = managers::audioMgr())
            audio->onUserAudioById(id);
        break;
    case kChatTag:
        // User type 0 is the same condition under which addChatItemToMenu offers the item.
        if (auto main = managers::mainUIMgr(); main && user.GetUserType() == 0)
            main->openChatWithChatId(static_cast<int32_t>(id));
        break;
    // The direct change covers three cases: the chosen user already types and loses the
    // permission, nobody types yet, or the present typist is the host. If another non-host types,
    // the alert is shown instead.
    case kCCEditorTag: {
        auto captions = managers::closedCaptionMgr();
        auto* users = VMUserHelper::sharedHelper();
        IQorUser* editor = users ? users->getClosedCaptionEditorUser() : nullptr;
        if (!captions)
            break;
        // Taking the typing from another typist who is not the host asks first.
        if (!user.IsCCEditor() && editor && !editor->IsHost())
            captions->onShowChangeCCEditorAlertWithId(id);
        else
            captions->onChangeCCEditor(static_cast<int32_t>(id));
        break;
    }
    case kSilentModeTag:
        // A toggle that passes the opposite of the user's present state, so one tag serves both
        // directions. Without the conference helper the user counts as not in silent mode, and the
        // call switches it on.
        if (auto silent = managers::silentModeHelper())
            silent->switchSilentMode4User(id, !(conf && conf->isUserInSilentMode(id)));
        break;
    case kDisallowTalkTag:
        if (auto panel = managers::plistMgr())
            panel->setAttendeeTempTalk(id, false);
        break;
    default:
        break;
    }
}

// Pins, spotlight, the video of others and of the own user, the views.
void VPMenuWindowController::actOnVideo(long tag, IQorUser& user)
{
    const uint32_t id = user.GetUserId();
    auto* conf = VPConfHelper::sharedConfHelper();
    auto video = managers::confVideoMgr();
    auto active = managers::activeVideoController();
    switch (tag) {
    case kSpotlightTag:
        // The variable pin is also in scope in the else branch, which is reached when it is null
        // as well as when the user is not spotlighted. That is why it is tested again there.
        if (auto pin = managers::pinVideoMgr(); pin && pin->isUserSpotlighted(id)) {
            pin->cancelSpotlightUser(id);
        } else {
            if (pin)
                pin->spotlightUser(id);
            // Logged when a spotlight is set, not when it is cancelled.
            if (conf)
                conf->logClientAction("Click Video Menu", "Hightlight Video", "");
        }
        break;
    case kPinTag:
        // The condition groups as (conf && locked), so without the conference helper the video is
        // pinned. The state is read at the click, not taken from the title the menu was built
        // with.
        if (active)
            conf && conf->isUserLocked(id) ? active->onUnlockVideoByUserId(id) : active->onLockVideoByUserId(id);
        break;
    case kPin2ndScreenTag:
        // The second screen keeps its own pinned state, so a user can be unpinned there without
        // touching the pin on the first screen.
        if (active)
            conf && conf->isUserLockedFor2ndScreen(id) ? active->onUnlockVideoFor2ndScreenByUserId(id)
                                                        : active->onLockVideoFor2ndScreenByUserId(id);
        break;
    // This tag and the next act on another participant by id. The own video has separate tags
    // further down, whose calls need no id.
    case kStopVideoTag:
        if (video)
            video->onMuteUserVideoWithId(id);
        break;
    case kAskStartVideoTag:
        if (video)
            video->onUnmuteUserVideoWithId(id);
        break;
    case kNoVideoUsersTag:
        if (auto ui = managers::uiMgr())
            ui->toggleNoVideoUsers();
        break;
    // Ignores the chosen user: it switches the own video's display even when picked from another
    // participant's menu.
    case kSelfViewTag:
        if (video)
            video->toggleShowOrNotMyVideo();
        break;
    case kStopMyVideoTag:
        if (video)
            video->muteMyVideo();
        break;
    case kStartMyVideoTag:
        if (video)
            video->unmuteMyVideo();
        break;
    case kRequestCameraControlTag:
        if (auto camera = managers::cameraRemoteController())
            camera->requestControlCameraOfUser(id);
        break;
    case kGiveUpCameraControlTag:
        if (auto camera = managers::cameraRemoteController())
            camera->giveUpControlCameraOfUser(id);
        break;
    default:
        break;
    }
}

// Roles, recording, removal and renaming (the dialogs on the menu's screen).
void VPMenuWindowController::actOnRoles(long tag, IQorUser& user)
{
    const uint32_t id = user.GetUserId();
    auto alerts = managers::alertManager();
    // Taken while the menu is still open, because the dialogs need its screen.
    const ui::ScreenRef screen = taMenuScreen(m_userMenu);
    switch (tag) {
    case kMakeHostTag:
        // The role is tested again because it may have changed between building the menu and the
        // click.
        if (alerts && !user.IsHost())
            alerts->showMakeHostAlertWithNewHostId(id, screen);
        break;
    case kMakeCoHostTag:
        if (alerts && !user.IsCoHost())
            alerts->showMakeCoHostAlertWithNewCoHostId(id, screen);
        break;
    case kMakeAttendeeTag:
        if (auto panel = managers::plistMgr())
            panel->onMakeAttendeeById(id);
        break;
    case kExpelTag:
        if (alerts)
            alerts->showExpelAlertWithUserId(id, screen);
        break;
    case kRecordTag:
        // CanRecord picks the direction here and the title in addRecordItemToMenu, so the two have
        // to keep using the same flag.
        if (auto record = managers::recordMgr())
            user.CanRecord() ? record->onForbidRecordByUserId(static_cast<int32_t>(id))
                             : record->onAllowRecordByUserId(static_cast<int32_t>(id));
        break;
    case kRenameTag:
        if (alerts)
            alerts->showRenameAlertWithUserId(id, screen);
        break;
    default:
        break;
    }
}
