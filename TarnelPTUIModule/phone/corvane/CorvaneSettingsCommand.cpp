/*
 * Splits the text after the command prefix at "&" and matches each part against a fixed table of
 * keys, whose entries hold the action for their value. An action writes a setting through
 * VPPTUtilHelper, calls a setter of the Settings window or posts a notification. Values reach an
 * action decoded and not empty. Settings tied to one another, such as the ways of viewing a share,
 * go through static helpers that also bring the window's check boxes up to date.
 */
#include "phone/corvane/CorvaneSettingsCommand.h"

#include <functional>

#include "PTSettingsKeys.h"
#include "base/NotificationCenter.h"
#include "core/PTManagers.h"
#include "core/VPPTUtilHelper.h"
#include "phone/corvane/CorvaneURLText.h"
#include "settings/SettingsNotifications.h"
#include "settings/VMSettingWindowController.h"

namespace {

constexpr const char* kHideNoVideoUserNotification = "Noti_HideNoVideoUser";
constexpr const char* kConfParamKey = "Noti_Conf_Param";

void setItem(const char* key, bool value)
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->setSettingsItemBoolValueForKey(key, value);
}

// One key: its effect on a text value (booleans read "true" as YES).
struct SettingKey {
    const char* key;
    // `sender` is passed in at each call because the table is static and outlives any one command;
    // only the hideNonVideoParticipants entry uses it.
    std::function<void(const std::string& value, const base::Value& sender)> apply;
};

using TextSetter = void (VMSettingWindowController::*)(const std::string&);
using BoolSetter = void (VMSettingWindowController::*)(bool);

// The comparison is exact, so "True", "YES" and "1" read as false and turn a setting off.
bool isTrue(const std::string& value) { return value == "true"; }

// The action keeps the `setting` pointer, not a copy of its text, so it must point to a constant
// that lives as long as the table.
SettingKey item(const char* key, const char* setting)
{
    return { key, [setting](const std::string& value, const base::Value&) { setItem(setting, isTrue(value)); } };
}

// The window is looked up when a value arrives, not when the table is built. Without a window the
// value is dropped.
SettingKey windowText(const char* key, TextSetter setter)
{
    return { key, [setter](const std::string& value, const base::Value&) {
                if (auto window = ptmanagers::settingWindowController())
                    ((*window).*setter)(value);
            } };
}

SettingKey windowBool(const char* key, BoolSetter setter)
{
    return { key, [setter](const std::string& value, const base::Value&) {
                if (auto window = ptmanagers::settingWindowController())
                    ((*window).*setter)(isTrue(value));
            } };
}

} // namespace

bool CorvaneSettingsCommand::apply(const std::string& url, const base::Value& sender) const
{
    const std::optional<std::string> content = corvane_url::contentAfter(url, kPrefix);
    if (url.empty() || !content || content->empty())
        return false;
    size_t start = 0;
    while (start <= content->size()) {
        size_t end = content->find('&', start);
        if (end == std::string::npos)
            end = content->size();
        // Skips the empty part between two "&". For "a=1&b=2" the parts are 0 to 3 and 4 to 7;
        // `start` then becomes 8, beyond the size of 7, and the loop ends.
        if (end > start)
            applyPart(content->substr(start, end - start), sender);
        start = end + 1;
    }
    // Unknown keys and values that cannot be decoded are passed over and do not change the answer.
    return true;
}

// Each part is decoded on its own, after the split, so that an escaped "&"
// in a device name stays inside its value.
void CorvaneSettingsCommand::applyPart(const std::string& part, const base::Value& sender) const
{
    using W = VMSettingWindowController;
    // Built once, on the first part. Each key includes its "=", so none is the start of another
    // and the order of the entries does not matter.
    static const SettingKey keys[] = {
        { "fullScreenShare=", [](const std::string& value, const base::Value&) { applyShareViewSetting(isTrue(value)); } },
        item("fullScreenVideo=", kEnterFullscreenWhenStartMeetingKey),
        item("fitToWindow=", kFitToWindowViewShareKey),
        { "dualMonitorStreaming=", [](const std::string& value, const base::Value&) { applyDualMonitor(isTrue(value)); } },
        item("autoCopyURL=", kVelaAutoCopyInvitationURLKey),
        item("confirmOnLeave=", kRemindMeWhenLeaveMeetingKey),
        windowText("audioPlaybackDevice=", &W::externalSetAudioSpeaker),
        windowText("audioPlaybackVolume=", &W::externalSetSpeakerVolume),
        windowText("audioCaptureDevice=", &W::externalSetAudioMic),
        windowText("audioCaptureVolume=", &W::externalSetMicVolume),
        windowBool("autoAdjustVolume=", &W::externalSetEnableAGC),
        windowBool("connectAudioOnJoin=", &W::externalSetAlwaysUseVoIPWhenJoinMeeting),
        windowBool("muteMicOnJoin=", &W::externalSetAlwaysMuteMicWhenJoinVoIP),
        windowText("videoCaptureDevice=", &W::externalSetVideoDevice),
        windowBool("enableMirrorEffect=", &W::externalSetMirrorEffect),
        windowBool("showNameOnVideoThumbnail=", &W::externalSetShowUserNameOnVideo),
        windowBool("disableVideoOnJoin=", &W::externalSetNeverStartVideoWhenJoinMeeting),
        { "hideNonVideoParticipants=",
          [](const std::string& value, const base::Value& from) {
              // The value travels as the text received, not as a boolean.
              if (auto* center = base::NotificationCenter::defaultCenter())
                  center->post(kHideNoVideoUserNotification, from, base::Dictionary { { "hideNonVideoUser", value } });
          } },
        windowBool("defaultTo720p=", &W::externalSetDefaultTo720p),
        windowText("recordingsPath=", &W::externalSetRecordPath),
        { "promptForRecordingsPath=",
          [](const std::string& value, const base::Value&) {
              if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
                  util->setEnableShareRecordFile(isTrue(value));
          } },
    };
    for (const SettingKey& key : keys) {
        if (!part.starts_with(key.key))
            continue;
        // For "audioCaptureDevice=Mic+A%26B" the setter receives "Mic A&B".
        const std::optional<std::string> raw = corvane_url::getValueByKey(key.key, part);
        const std::optional<std::string> value = raw ? corvane_url::decoded(*raw) : std::nullopt;
        // An empty value or a broken escape leaves the setting as it was.
        if (value && !value->empty())
            key.apply(*value, sender);
        return;
    }
}

// Full screen and a maximised window when viewing a share exclude each other.
void CorvaneSettingsCommand::applyShareViewSetting(bool value)
{
    setItem(kEnterFullscreenWhenViewShareKey, value);
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Only switching full screen on can conflict with the maximised window; switching it off
    // leaves that setting alone.
    if (!value || !util || !util->getSettingsItemValueForKey(kEnterMaxWndWhenViewShareKey))
        return;
    setItem(kEnterMaxWndWhenViewShareKey, false);
    if (auto window = ptmanagers::settingWindowController())
        window->updateAutoEnterMaxWindowWhenViewShareCheckBox();
}

void CorvaneSettingsCommand::applyDualMonitor(bool value)
{
    setItem(kDualMonitorKey, value);
    // The parameter is a number, 1 for on and 0 for off.
    if (auto* center = base::NotificationCenter::defaultCenter())
        center->post(kNotiDualMonitor, base::Value(), base::Dictionary { { kConfParamKey, static_cast<int32_t>(value) } });
    refreshShareViewCheckBoxes();
}

void CorvaneSettingsCommand::refreshShareViewCheckBoxes()
{
    auto window = ptmanagers::settingWindowController();
    if (!window)
        return;
    window->updateAutoEnterFullscreenWhenViewShareCheckBox();
    window->updateAutoEnterFullscreenWhenStartVideoCheckBox();
    window->updateAutoEnterMaxWindowWhenViewShareCheckBox();
    window->updateAutoEnterFullOrMaxWndWhenViewShareCheckBoxStatus();
}
