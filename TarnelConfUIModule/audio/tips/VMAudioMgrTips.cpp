// What the audio manager tells the user about their audio: the host muted or
// unmuted them, their audio moved between computer and telephone, a device
// status reported by the pre-meeting module, a low speaker volume, an echo,
// poor audio, and whether the join-audio tip is due.
#include "audio/VMAudioMgr.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "audio/joinaudio/VMAudioInfoWindowController.h"
#include "base/Notification.h"
#include "business/IQorConfStatus.h"
#include "core/MeetingManagers.h"
#include "core/VMConfHelper.h"
#include "core/VMUserHelper.h"
#include "core/VPConfEventHandler.h"
#include "core/VPConfHelper.h"
#include "core/VPConfUIMgr.h"
#include "breakout/VMBreakoutSessionMgr.h"
#include "dialogs/VPAlertManager.h"
#include "meetingwindow/VMMainUIMgr.h"
#include "toolbar/VPConfToolbarController.h"
#include "toolbar/VPConfToolbarTipsMgr.h"
#include "ui/Font.h"
#include "ui/Screen.h"

namespace {

// The host's actions on the own audio.
constexpr int32_t kMutedByHost = 5;
constexpr int32_t kAllMutedByHost = 6;
constexpr int32_t kUnmutedByHost = 7;
constexpr int32_t kAllUnmutedByHost = 8;
// Device status tip types of the pre-meeting module.
constexpr int32_t kStatusTipNoDevice = 0;
constexpr int32_t kStatusTipDeviceFails = 2;
constexpr int32_t kStatusTipListUpdated = 3;
constexpr int32_t kStatusTipUnmuteReminder = 9;
// The echo report of the device layer.
constexpr uint32_t kDeviceCmdMicrophone = 1;
constexpr uint32_t kDeviceParamEcho = 10;
constexpr double kAudioTipFontSize = 22;

// Gives the key of the localized text, not the text itself. Null for any other action is how
// myAudioMutedByOthers recognises an action it has to ignore.
const char* mutedByHostText(int32_t action)
{
    switch (action) {
    case kMutedByHost:
        return "You are muted by host";
    case kAllMutedByHost:
        return "The host has muted all participants";
    case kUnmutedByHost:
        return "You are unmuted by host";
    case kAllUnmutedByHost:
        return "The host has unmuted all participants";
    default:
        return nullptr;
    }
}

bool isAudioTipViewOnly()
{
    // Without a helper the user counts as not view-only.
    auto* helper = VPConfHelper::sharedConfHelper();
    return helper && helper->isViewOnly();
}

void tellHeadsetMuted(bool muted)
{
    auto* bridge = VMUIInterfaceBridge::sharedBridge();
    if (auto device = bridge ? bridge->vmPExternalDeviceHelper() : nullptr)
        device->setDeviceMicMuted(muted);
}

void requestConfTip(const std::string& text)
{
    if (auto* helper = VPConfHelper::sharedConfHelper())
        helper->requestPoppingUpConfTipName(std::nullopt, text, 0, std::nullopt);
}

// Tells whether the tip about a changed audio type is to be left out. Without a helper it is, and
// a share-only meeting counts only while no one sends video.
bool isAudioTipTypeChangeQuiet()
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (!helper)
        return true;
    return (helper->isShareOnlyMeeting() && helper->isNoOneSendingVideo()) || helper->isInSilentMode() || helper->isViewOnly();
}

} // namespace

// A toolbar tip in Lucida Grande (the system font when it is missing), on
// the main screen or where the tips manager puts it.
void VMAudioMgr::showAudioTip(const std::string& text, double fontSize, bool onMainScreen)
{
    if (auto tips = managers::tipsMgr())
        tips->showWithTip(text, ui::Font::fontWithNameOrSystemFont("Lucida Grande", fontSize),
                          onMainScreen ? ui::Screen::mainScreen() : nullptr);
}

// True sends the text through requestConfTip instead of a toolbar tip: while this user shares, or
// while the main window is in wall view or minimal video mode. False does not mean that no tip is
// shown.
bool VMAudioMgr::shouldShowTipWhenAudioTypeChanged() const
{
    auto* helper = VPConfHelper::sharedConfHelper();
    if (helper && helper->isSendingSharing())
        return true;
    auto main = managers::mainUIMgr();
    return main && (main->isWallViewMode() || main->isMinimalVideoMode());
}

void VMAudioMgr::myAudioMutedByOthers(const base::Notification& notification)
{
    if (!isJoinAudio())
        return;
    const base::Value param = VPConfEventHandler::parseNotify(notification);
    // A parameter that is not a number becomes 0, which has no text. The return below comes before
    // any side effect, so an unknown action leaves push-to-talk, the alerts and the headset as
    // they are.
    const int32_t action = param.isNumber() ? param.intValue() : 0;
    const char* key = mutedByHostText(action);
    if (!key)
        return;
    // Being muted ends push-to-talk. Being unmuted closes the temporary talk alert instead, and
    // that only for a view-only user.
    if (action == kMutedByHost || action == kAllMutedByHost)
        onCancelPushToTalk();
    else if (isAudioTipViewOnly())
        if (auto alerts = managers::alertManager())
            alerts->closeAllowTemporaryTalkAlert();
    const std::string text = VPBundleHelper::localizedString(key);
    if (shouldShowTipWhenAudioTypeChanged())
        requestConfTip(text);
    else
        showAudioTip(text, kAudioTipFontSize, true);
    // The headset is given the present mute state and not the host's action, so if the user is
    // still muted after an unmute action, it is told muted.
    tellHeadsetMuted(isSelfMuted());
}

void VMAudioMgr::showMyAudioTypeChangedTipAfterDelay()
{
    // The text stays empty when the user has neither telephone nor computer audio, and the check
    // further down then ends the method without a tip.
    std::string text;
    if (isJoinAudioByTelephone()) {
        text = VPBundleHelper::localizedString("You are now using your phone for audio in this meeting");
    } else if (isJoinAudioByVoip()) {
        IQorConfStatus* status = VMConfHelper::getConfStatusObject();
        // Suppression is asked for on the computer audio branch alone; the telephone text goes on
        // regardless.
        if (status && status->IsStatusTipSuppressed())
            return;
        text = VPBundleHelper::localizedString("You are using the computer audio");
    }
    VMUserHelper* users = VMUserHelper::sharedHelper();
    if (text.empty() || !users || !users->getMySelf())
        return;
    // This comes before the quiet check, so a user who is sharing or in wall view gets the text
    // even in silent mode. Only the toolbar tip is held back by isAudioTipTypeChangeQuiet.
    if (shouldShowTipWhenAudioTypeChanged()) {
        requestConfTip(text);
        return;
    }
    if (isAudioTipTypeChangeQuiet())
        return;
    showAudioTip(text, kAudioTipFontSize, true);
}

// The join-audio window shows device problems itself; alerts and tips wait
// out the quiet time after an audio service restart.
void VMAudioMgr::showAudioStatusChanged(const base::Value& info)
{
    const base::Dictionary* entries = info.dictionary();
    // A payload that is not a dictionary, or has no text message, is dropped before anything is
    // updated. Past the check below, entries cannot be null, because the message was found in it.
    const base::Value* message = entries ? entries->find("Param_ConfPoppingUpTipMessage") : nullptr;
    if (!message || !message->isString())
        return;
    const std::string text = message->stringValue();
    const base::Value& typeValue = (*entries)["Param_ConfPoppingUpTipType"];
    // A type that is not a number counts as kStatusTipNoDevice, so such a message takes the way of
    // the alert.
    const int32_t type = typeValue.isNumber() ? typeValue.intValue() : kStatusTipNoDevice;
    const bool windowVisible = isAudioInfoWindowVisible();
    if (windowVisible)
        m_audioInfoWindowController->update();
    // isNeedShowAudioErrAlertAndTip also changes state: once the quiet time is over it clears the
    // restart date. After a restart at second 0, a report at second 3 shows nothing and one at
    // second 6 does. An updated device list has no message of its own and only leads to the
    // refreshes below.
    if (isJoinAudioByVoip() && isNeedShowAudioErrAlertAndTip() && type != kStatusTipListUpdated) {
        // These two types are device errors and get the alert. With the join-audio window open
        // they show nothing here, and they do not fall through to the tip either.
        if (type == kStatusTipNoDevice || type == kStatusTipDeviceFails) {
            if (!windowVisible)
                if (auto alerts = managers::alertManager())
                    alerts->showAudioDeviceErrorAlert(text);
        } else if (type != kStatusTipUnmuteReminder || !m_hasUsedTempTalkFeature) {
            // Reached by the remaining types. The unmute reminder is left out once
            // m_hasUsedTempTalkFeature is set.
            showAudioTip(text, kAudioTipFontSize, false);
        }
    }
    // The toolbar and the arrow tip are refreshed even when the message was held back, for
    // instance in the quiet time.
    if (auto toolbar = managers::toolbarController())
        toolbar->updateUI();
    // The call shows, moves or removes the arrow tip, depending on whether there is now more than
    // one speaker or microphone to choose from.
    showSelectDeviceIndicatorTip();
}

void VMAudioMgr::lowSpeakerVolumeDetected()
{
    showAudioTip(VPBundleHelper::localizedString("Unmute your speaker or increase volume to hear other participants"),
                 kAudioTipFontSize, false);
}

void VMAudioMgr::deviceStatusChangedWithCmd(uint32_t cmd, uint32_t param, uint32_t)
{
    // Both values have to match, command 1 with parameter 10; every other device report ends here.
    if (cmd != kDeviceCmdMicrophone || param != kDeviceParamEcho)
        return;
    // The settings window passes the echo on whether a meeting runs or not;
    // without a ready meeting there is no computer audio to have lost.
    auto uiMgr = managers::uiMgr();
    if (!uiMgr || !uiMgr->isConfReady())
        return;
    if (m_audioInfoWindowController)
        m_audioInfoWindowController->showFeedbackErrorInfo(
            VPBundleHelper::localizedString("Your computer audio is disconnected as we detected an echo."));
    showAudioInfoWindow();
}

// Others cannot hear the user (non-zero), or the user cannot hear them.
void VMAudioMgr::suggestUsingTeleNotification(const base::Notification& notification)
{
    const base::Value param = VPConfEventHandler::parseNotify(notification);
    // A parameter that is not a number counts as zero, so the text is then the one about the user
    // not hearing the others.
    const bool othersCannotHear = param.isNumber() && param.intValue() != 0;
    const std::string text = VPBundleHelper::localizedString(
        othersCannotHear ? "LN_Participants_Not_Hear_You_37969"
                         : "You may have problem hearing the audio from other participants.\nConsider switching to phone.");
    if (auto alerts = managers::alertManager())
        alerts->showSuggestTeleAlertWithString(text);
}

// The tip is due for a user who has not joined audio, now or before, and is neither view-only,
// host nor co-host. Each check rules out one case, and a helper or manager that is missing rules
// out nothing.
bool VMAudioMgr::needShowJoinAudioTip() const
{
    if (m_isJoinedAudioBefore || isAudioTipViewOnly() || isJoinAudio())
        return false;
    VMUserHelper* users = VMUserHelper::sharedHelper();
    // One participant who is on the telephone alone is enough to hold the tip back, whoever that
    // is.
    if (users && (users->amIHost() || users->amICoHost() || users->getPureTelephoneUserCount() > 0))
        return false;
    // In a breakout session its moderator is left out in the same way as the host; outside a
    // session that role does not count.
    auto breakout = managers::BOMgr();
    if (breakout && breakout->isBOSession() && breakout->isBOModerator())
        return false;
    auto* helper = VPConfHelper::sharedConfHelper();
    return !(helper && helper->isDirectShareClient());
}
