// The hub's reactions to video and audio: video status, the active speaker,
// lead mode, camera control, devices and the audio warnings.
#include "core/VMNotificationCenter.h"

#include "audio/VMAudioMgr.h"
#include "business/IQorConfStatus.h"
#include "business/IQorUser.h"
#include "core/FillPlaceholders.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "core/hub/HubNotificationParams.h"
#include "core/hub/HubTips.h"
#include "dialogs/VPAlertManager.h"
#include "dialogs/VPConfInfoViewController.h"
#include "meetingwindow/VMAuxUIMgr.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "meetingwindow/VMQuickStartMgr.h"
#include "meetingwindow/VPConfVideoMainViewController.h"
#include "participants/VPHCWindowController.h"
#include "sharing/VMFitMgr.h"
#include "sharing/VMShareCameraMgr.h"
#include "sharing/VMShareMgr.h"
#include "toolbar/VPConfButtonContainer.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "toolbar/VPConfToolbarView.h"
#include "ui/Font.h"
#include "ui/Screen.h"
#include "video/VMConfMinimalVideoMgr.h"
#include "video/VMConfWallViewController.h"
#include "video/VPConfVideoActiveFrameViewController.h"
#include "video/VPConfVideoMgr.h"
#include "video/VPConfVideoThumbnailViewBarController.h"
#include "video/VPUserListVideosMgr.h"

using namespace hub_reaction;

namespace {

// Both audio handlers below pass this as the second argument of updateVideoWithId, so it has to
// agree with the values that method accepts.
constexpr int32_t kUserUpdateAudio = 4;
// The warning types that statisticWarningReceived acts on; it ignores other values.
constexpr int32_t kWarningUnstableNetwork = 1;
constexpr int32_t kWarningLowResources = 2;

// Null means either no toolbar controller or a controller without a view, so callers need a single
// test. The returned shared pointer keeps the view alive during the call.
std::shared_ptr<VPConfToolbarView> mediaToolbarView() { return managers::toolbarController() ? managers::toolbarController()->toolbarView() : nullptr; }
std::shared_ptr<VPConfButtonContainer> mediaButtonContainer() { return managers::toolbarController() ? managers::toolbarController()->buttonContainer() : nullptr; }

// The role is read afresh on each call, so a host change takes effect at once. If the user helper
// or the own user is not available, the answer is false.
bool amIHostOrCoHost()
{
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* me = users ? users->getMySelf() : nullptr;
    return me && (me->IsHost() || me->IsCoHost());
}

// Missing user info, a missing key and a value of another kind all come back as an empty string,
// so a caller comparing with a non-empty word needs no further checks.
std::string stringUnder(const base::Notification& notification, const char* key)
{
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find(key) : nullptr;
    return value && value->isString() ? value->stringValue() : std::string();
}

void showTipOnMainScreen(const std::string& key, bool manualClose)
{
    auto tips = managers::tipsMgr();
    const auto text = localized(key);
    // The tip is dropped when its text cannot be localized; the raw key is not shown in its place.
    if (!tips || !text)
        return;
    const auto font = ui::Font::fontWithNameOrSystemFont("Lucida Grande", 18);
    // Text, font and screen are the same in both calls; the flag chooses how the tip is closed.
    manualClose ? tips->showManualCloseTip(*text, font, ui::Screen::mainScreen()) : tips->showWithTip(*text, font, ui::Screen::mainScreen());
}

} // namespace

// Ties each notification name to its handler. The strings have to match the posted names letter
// for letter, or the handler is not reached.
void VMNotificationCenter::observeMediaEvents()
{
    on("Noti_User_VideoStatus", &VMNotificationCenter::userVideoStatusChangedNotification);
    on("Noti_Host_Request_TurnOn_Video", &VMNotificationCenter::hostRequestVideoOnNotification);
    on("Noti_Attendee_TurnOn_Video_Later", &VMNotificationCenter::attendeeTurnOnVideoLaterNotification);
    on("Noti_HideNoVideoUser", &VMNotificationCenter::hideNoVideoUserNotification);
    on("Noti_SpotlightSelf", &VMNotificationCenter::spotlightSelfNotification);
    on("Noti_CameraControl_Camera_Type_Changed", &VMNotificationCenter::controlledCameraTypeChangedNotification);
    on("Noti_My_VideoStatus", &VMNotificationCenter::myVideoStatusChangedNotification);
    on("Noti_User_ActiveVideo", &VMNotificationCenter::activeVideoChanged);
    on("Noti_User_ActiveVideo_For_2ndView", &VMNotificationCenter::activeVideoChangedFor2ndScreen);
    on("Noti_Video_Mute_By_Host", &VMNotificationCenter::videoMutedByHostNotification);
    on("Noti_User_ActiveAudio", &VMNotificationCenter::activeAudioChangedNotification);
    on("Noti_User_Audio_Type_Changed", &VMNotificationCenter::userAudioTypeChangedNotification);
    on("Noti_Device_cam", &VMNotificationCenter::cameraDeviceChangedNotification);
    on("Noti_FECC_Update", &VMNotificationCenter::videoFECCUpdatedNotification);
    on("kNoti_Show_Audio_Device_Check_Result", &VMNotificationCenter::showAudioDeviceCheckResult);
    on("Noti_Statistic_Warning", &VMNotificationCenter::statisticWarningReceived);
    on("Noti_Logitech_Mic_Status_Changed", &VMNotificationCenter::logitechAudioStatusChangedNotification);
    on("Noti_User_AudioStatus", &VMNotificationCenter::userAudioStatusChanged);
    on("Noti_Lead_Mode_Button_Status_Change", &VMNotificationCenter::leaderShipModeOnOffChangedNotification);
}

// Video -----------------------------------------------------------------------------------------------

void VMNotificationCenter::userVideoStatusChangedNotification(const base::Notification&)
{
    // Each notification discards the pending refresh and starts the half-second wait again.
    // Notifications at 0, 0.2 and 0.4 seconds therefore lead to one refresh, at about 0.9 seconds.
    // A steady stream with shorter gaps keeps putting it off.
    m_videoStatusDelay.cancelAll();
    // The delayed call holds the hub weakly, so a pending refresh neither prolongs the hub's life
    // nor runs on a destroyed one.
    std::weak_ptr<VMNotificationCenter> weak = self<VMNotificationCenter>();
    m_videoStatusDelay.afterDelay(kUserUpdateDelay, [weak] {
        if (auto hub = weak.lock())
            hub->userVideoStatusChangedAfterDelay();
    });
}

// Because several notifications may have been merged into this one call, no user id is passed on
// and each view refreshes as a whole. Every manager is looked up again here, since it may have
// gone during the delay.
void VMNotificationCenter::userVideoStatusChangedAfterDelay()
{
    if (auto info = managers::confInfoViewController())
        info->userVideoStatusChanged();
    if (auto bar = managers::toolbarController())
        bar->onUserUpdated();
    // The list is updated even while it is hidden; the argument tells it whether its view is
    // showing.
    if (auto list = managers::plistMgr())
        list->updateAllUsersData(list->isPlistViewShowing());
    if (auto main = managers::mainViewController())
        main->updateWhenUserVideoStatusChanged();
    if (auto gallery = managers::getWallViewController())
        gallery->updateWallViewAfterDelay();
    // The strip can exist without its videos manager, so both are tested.
    if (auto strip = managers::thumbnailController(); strip && strip->videosMgr())
        strip->videosMgr()->updateMigratingStatus();
}

void VMNotificationCenter::myVideoStatusChangedNotification(const base::Notification& notification)
{
    IQorConfStatus* status = VMConfHelper::getConfStatusObject();
    // Other people's status changes end here, as the three updates below concern the user's own
    // video. The presence of the param is checked before it is read as a user id, so a
    // notification without one is not matched to anybody.
    if (!notification.userInfo() || !status || !hasParam(notification)
        || !status->IsMyself(static_cast<uint32_t>(param(notification))))
        return;
    if (auto view = mediaToolbarView())
        view->updateVideoButton();
    if (auto fit = managers::getFitMgr())
        fit->updateVideo();
    if (auto minimal = managers::minimalVideoMgr())
        minimal->updateVideo();
}

void VMNotificationCenter::hostRequestVideoOnNotification(const base::Notification& notification)
{
    // The param is the id of the host who asks, which the alert is given to work with.
    if (auto alerts = managers::alertManager())
        alerts->showRequestUnmuteVideoAlertWithHostId(static_cast<uint32_t>(param(notification)));
}

void VMNotificationCenter::attendeeTurnOnVideoLaterNotification(const base::Notification& notification)
{
    // Ordinary participants do not see this tip. The check also covers the user helper: it can
    // succeed only when the helper exists, which is why the lines below use the helper without a
    // null test. Keep it ahead of them.
    if (!amIHostOrCoHost())
        return;
    auto* users = VMUserHelper::sharedHelper();
    const auto name = users->getUserNameByQorUser(users->getQorUserById(static_cast<uint32_t>(param(notification))));
    const auto later = localized("will start video later.");
    // Without both the name and the localized text no tip appears, so a half-filled sentence is
    // never shown.
    if (!name || name->empty() || !later)
        return;
    // The name comes first: with the English text, a user called Sam gives "Sam will start video
    // later."
    forcedTip(fillPlaceholders("%@ %@", { *name, *later }));
}

void VMNotificationCenter::videoMutedByHostNotification(const base::Notification& notification)
{
    // The video manager is told first and regardless of the tip, so the state is handled even when
    // the text is not available.
    if (auto video = managers::confVideoMgr())
        video->onMyVideo();
    auto* users = VMUserHelper::sharedHelper();
    IQorUser* by = users ? users->getQorUserById(static_cast<uint32_t>(param(notification))) : nullptr;
    // The co-host wording is used when the sender is a co-host and also when the sender cannot be
    // found. The host wording needs a user who was found and is not a co-host.
    const auto text = localized(!by || by->IsCoHost() ? "Co-Host has stopped your video" : "Host has stopped your video");
    if (text)
        tip(*text);
}

void VMNotificationCenter::hideNoVideoUserNotification(const base::Notification&)
{
    if (auto ui = managers::uiMgr())
        ui->toggleNoVideoUsers();
}

void VMNotificationCenter::spotlightSelfNotification(const base::Notification&)
{
    if (auto ui = managers::uiMgr())
        ui->toggleSpotlightSelf();
}

// Works for a meeting of exactly two; with one user or three it leaves the strip alone. It is
// called after a change of active video or of lead mode. The floating video's user is updated
// before the strip's list of users.
void VMNotificationCenter::updateThumbnailsForTwoUsers()
{
    auto* users = VMUserHelper::sharedHelper();
    auto strip = managers::thumbnailController();
    if (!users || users->getAllUserCount() != 2 || !strip)
        return;
    strip->updateFloatVideoUser();
    strip->updateVideoUsers();
}

void VMNotificationCenter::activeVideoChanged(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(param(notification));
    if (auto active = managers::activeVideoController())
        active->activeVideoChangedByUserId(userId);
    // In dual mode the second window has an active video controller of its own, which has to
    // receive the same user id or the two windows would differ.
    if (managers::uiMgr() && managers::uiMgr()->isDualMode())
        if (auto aux = managers::auxUIMgr(); aux && aux->activeVideoController())
            aux->activeVideoController()->activeVideoChangedByUserId(userId);
    if (auto container = mediaButtonContainer())
        container->updateLeaderShipStatus(true);
    updateThumbnailsForTwoUsers();
}

void VMNotificationCenter::activeVideoChangedFor2ndScreen(const base::Notification& notification)
{
    // While the second window is receiving a share, the active video must not disturb it, so the
    // change is ignored.
    if (confHelper() && confHelper()->isReceivingSharing2AuxWnd())
        return;
    auto aux = managers::auxUIMgr();
    if (!aux)
        return;
    auto share = managers::shareMgr();
    // During the user's own sharing, the second window is first switched to active video if it
    // does not show it yet. This is skipped when sharing of the app's own windows is enabled; a
    // missing share manager counts as not enabled.
    if (!aux->isWindowShowingActiveVideo() && confHelper() && confHelper()->isSendingSharing()
        && !(share && share->isEnableShareVelaWindows()))
        aux->updateVideos2ActiveVideoInSendingSharing();
    // The controller is looked up after the possible switch above, so the user id goes to the one
    // in place afterwards.
    if (auto active = aux->activeVideoController())
        active->activeVideoChangedFor2ndScreenByUserId(static_cast<uint32_t>(param(notification)));
}

void VMNotificationCenter::leaderShipModeOnOffChangedNotification(const base::Notification&)
{
    if (auto container = mediaButtonContainer())
        container->updateLeaderShipStatus(true);
    auto gallery = managers::getWallViewController();
    const bool leadMode = confHelper() && confHelper()->isLeadMode();
    // Turning lead mode on takes a single-window meeting out of the wall view. The call is a
    // toggle, so isWallViewMode must be tested first; without it a meeting outside the wall view
    // would be put into it. Turning lead mode off does not bring the wall view back.
    if (leadMode && managers::uiMgr() && !managers::uiMgr()->isDualMode() && gallery && gallery->isWallViewMode() && managers::mainUIMgr()
        && managers::mainUIMgr()->isAble2EnterWallViewMode())
        managers::mainUIMgr()->toggleWallViewMode();
    // Runs after the possible change of view, so the strip is updated for the final mode.
    updateThumbnailsForTwoUsers();
}

void VMNotificationCenter::controlledCameraTypeChangedNotification(const base::Notification&)
{
    if (auto active = managers::getActiveVideoMgr())
        active->updateRemoteCameraController();
}

void VMNotificationCenter::videoFECCUpdatedNotification(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(param(notification));
    if (auto strip = managers::thumbnailController())
        strip->updateKubiStatusWithUserId(userId);
    if (auto gallery = managers::wallViewController())
        gallery->updateKubiStatusWithUserId(userId);
    // The button takes no user id, so it is refreshed whichever user the update was about.
    if (auto container = mediaButtonContainer())
        container->updateKubiButton();
}

void VMNotificationCenter::cameraDeviceChangedNotification(const base::Notification& notification)
{
    const auto& info = notification.userInfo();
    const base::Value* value = info ? info->find("Param_Device_Info_Ret") : nullptr;
    // The result travels under its own key, not the usual param. If it is missing or not a number,
    // both camera managers receive 0.
    const int32_t result = value && value->isNumber() ? value->intValue() : 0;
    if (auto video = managers::confVideoMgr())
        video->cameraChangedWithResult(result);
    auto share = managers::shareMgr();
    // The sharing camera is reached through the share manager, and either of them may be absent.
    if (auto camera = share ? share->shareCameraMgr() : nullptr)
        camera->cameraChangedWithResult(result);
}

// Audio ---------------------------------------------------------------------------------------------

void VMNotificationCenter::activeAudioChangedNotification(const base::Notification&)
{
    // No user id is handed to any of these views; they are told just that the active speaker
    // changed.
    if (auto view = mediaToolbarView())
        view->activeSpeakerChanged();
    // The fit manager's audio is refreshed only while this user is sending a share.
    if (confHelper() && confHelper()->isSendingSharing())
        if (auto fit = managers::getFitMgr())
            fit->updateAudio();
    if (auto list = managers::plistMgr())
        list->activeSpeakerChanged();
    if (auto minimal = managers::minimalVideoMgr())
        minimal->activeSpeakerChanged();
    if (auto screen = managers::quickStartMgr())
        screen->activeSpeakerChanged();
    if (auto strip = managers::thumbnailController())
        strip->activeSpeakerChanged();
}

void VMNotificationCenter::userAudioTypeChangedNotification(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(param(notification));
    // The toolbar is refreshed whoever changed audio type, while the audio manager and the video
    // views get the id of the user concerned.
    if (auto view = mediaToolbarView())
        view->updateAudio();
    if (auto audio = managers::audioMgr())
        audio->userAudioTypeChangedWithId(userId);
    if (auto ui = managers::uiMgr())
        ui->updateVideoWithId(userId, kUserUpdateAudio);
}

// Close to the handler for the audio type, but the toolbar is not refreshed from here.
void VMNotificationCenter::userAudioStatusChanged(const base::Notification& notification)
{
    const auto userId = static_cast<uint32_t>(param(notification));
    if (auto audio = managers::audioMgr())
        audio->userAudioStatusChangedWithId(userId);
    if (auto ui = managers::uiMgr())
        ui->updateVideoWithId(userId, kUserUpdateAudio);
}

void VMNotificationCenter::showAudioDeviceCheckResult(const base::Notification&)
{
    if (auto audio = managers::audioMgr()) {
        // A visible audio info window is updated in place and no device check is started.
        // Otherwise the check runs only for a user who joined by computer audio and for whom an
        // error alert is still wanted.
        if (audio->isAudioInfoWindowVisible())
            audio->update();
        else if (audio->isJoinAudioByVoip() && audio->isNeedShowAudioErrAlertAndTip())
            audio->checkAudioDeviceState();
    }
    // Refreshed in every case, even without an audio manager.
    if (auto bar = managers::toolbarController())
        bar->updateUI();
}

void VMNotificationCenter::logitechAudioStatusChangedNotification(const base::Notification& notification)
{
    auto audio = managers::audioMgr();
    // Here "param" holds a device name as a string, and devices other than the microphone are
    // ignored.
    if (!audio || stringUnder(notification, "param") != "Microphone")
        return;
    const auto& info = notification.userInfo();
    const base::Value* state = info ? info->find("param2") : nullptr;
    // The number 1 mutes. Any other number, a missing state or a value that is not a number
    // unmutes.
    if (state && state->isNumber() && state->intValue() == 1)
        audio->onMuteAudio();
    else
        audio->onUnmuteAudio();
}

void VMNotificationCenter::statisticWarningReceived(const base::Notification& notification)
{
    const int32_t type = param(notification);
    // The network warning has no further conditions and ends the method; the checks below belong
    // to the low resources warning.
    if (type == kWarningUnstableNetwork) {
        showTipOnMainScreen("Your internet connection is unstable", false);
        return;
    }
    if (type != kWarningLowResources)
        return;
    auto audio = managers::audioMgr();
    const int32_t users = confHelper() ? confHelper()->getUserCount() : 0;
    // The user must have joined audio, and the count must be zero or less, or exactly one for
    // someone who is not view-only. A count of one shows the tip to a regular participant but not
    // to a view-only attendee, and a count of two shows it to nobody. Without the conference
    // helper the count is taken as 0, which passes.
    if (!audio || !audio->isJoinAudio() || !(users <= 0 || (users == 1 && !isViewOnly())))
        return;
    showTipOnMainScreen("Low system resources may affect your audio quality. Try closing some applications to improve performance.", true);
}
