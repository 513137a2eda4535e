/*
 * Sends each microphone or speaker code through a switch to a show method, which builds the text
 * and hands it to popUpAudioTip with a tip type. Codes that can change the selected device also
 * reach the phone helper, after the tip. Device names come from selectedDeviceField, which reads
 * the device list anew each time, so the class holds no state. Camera codes skip the tips and are
 * posted as a notification.
 */
#include "core/VPDeviceStatusHelper.h"

#include <vector>

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "VCommonUI/VPBundleHelper.h"
#include "base/NotificationCenter.h"
#include "base/StringFormat.h"
#include "business/IQorAudioAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTHelper.h"
#include "core/VPLoader.h"
#include "core/VPPTUtilHelper.h"
#include "phone/VMSIPCallHelper.h"

namespace {

// Tip types of the meeting window.
constexpr unsigned kTipNoDevice = 0;
constexpr unsigned kTipNewDefault = 1;
constexpr unsigned kTipNotWorking = 2;
constexpr unsigned kTipListUpdated = 3;
constexpr unsigned kTipNoVoice = 7;
constexpr unsigned kTipUnmuteReminder = 9;

// Chooses which text of a device record selectedDeviceField gives back.
enum class DeviceField { Name, Identifier };

// Without the util helper the tip is dropped silently; callers get no sign of it.
void popUpAudioTip(const std::string& message, unsigned type)
{
    if (VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper())
        util->requestPoppingUpTipForAudio(message, type);
}

// A tip text looked up by its English text.
std::string deviceTipText(std::string_view text) { return VPBundleHelper::localizedString(text, text); }

// A tip text naming a device; an unknown device leaves the name out.
std::string deviceTipText(std::string_view format, const std::optional<std::string>& name)
{
    // The format is localized first and the name put in afterwards, so the lookup key is the same
    // whatever the device is called.
    return base::stringWithFormat(deviceTipText(format), { name.value_or("") });
}

// Walks the microphone or the speaker list and answers from the first record marked as selected.
// If that record's text is empty the search ends with no value; later records are not tried.
std::optional<std::string> selectedDeviceField(bool microphone, DeviceField field)
{
    IQorAudioAPI* audio = VPDeviceStatusHelper::getAudioApi();
    if (!audio)
        return std::nullopt;
    std::vector<QorDeviceInfo_s> devices;
    if (microphone)
        audio->GetMicList(devices);
    else
        audio->GetSpeakerList(devices);
    for (const QorDeviceInfo_s& device : devices) {
        if (device.isSelected == 0)
            continue;
        const std::string& value = field == DeviceField::Name ? device.deviceName.str() : device.deviceId.str();
        return value.empty() ? std::nullopt : std::optional<std::string>(value);
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<VPDeviceStatusHelper> VPDeviceStatusHelper::create()
{
    return std::shared_ptr<VPDeviceStatusHelper>(new VPDeviceStatusHelper());
}

void VPDeviceStatusHelper::onMicStatusChanged(uint32_t code)
{
    // Each handled code ends in the tip type of the same number: code 7, for example, shows
    // kTipNoVoice, which is 7. Codes 1 and 3 also inform the phone helper, because the device in
    // use may be another one now.
    switch (code) {
    case 0:
        // Only this code is held back after a restart of the audio service; the others show their
        // tips regardless.
        if (!isCoreAudioJustKilled())
            showNoMicErrorNotification();
        break;
    case 1:
        showNewMicFoundNotification();
        onMicSelectedChanged();
        break;
    case 2:
        showMicErrorNotification();
        break;
    case 3:
        listUpdateNotification();
        onMicSelectedChanged();
        break;
    case 7:
        showNoVoiceErrorNotification();
        break;
    case 9:
        showUnmuteSelfReminder();
        break;
    default:
        break;
    }
}

void VPDeviceStatusHelper::onSpeakerStatusChanged(uint32_t code)
{
    // Matches the microphone's handling of codes 0 to 3. Codes 7 and 9 concern the microphone only
    // and fall through to the default here, showing nothing.
    switch (code) {
    case 0:
        if (!isCoreAudioJustKilled())
            showNoSpeakerErrorNotification();
        break;
    case 1:
        showNewSpeakerFoundNotification();
        onSpeakerSelectedChanged();
        break;
    case 2:
        showSpeakerErrorNotification();
        break;
    case 3:
        listUpdateNotification();
        onSpeakerSelectedChanged();
        break;
    default:
        break;
    }
}

void VPDeviceStatusHelper::onCameraStatusChanged(int32_t value) { notifyConfCameraStatusChangedWithValue(value); }

// The value travels unchanged under Param_Device_Info_Ret; no camera code is singled out or
// filtered here.
void VPDeviceStatusHelper::notifyConfCameraStatusChangedWithValue(int32_t value)
{
    base::NotificationCenter::defaultCenter()->post("Noti_Device_cam", {},
                                                    base::Dictionary { { "Param_Device_Info_Ret", value } });
}

void VPDeviceStatusHelper::notifyConferenceDeviceChanged(int32_t type, const std::optional<std::string>& deviceID)
{
    VPPTUtilHelper* util = VPPTUtilHelper::sharedHelper();
    // Only a missing identifier stops the message; one that is present but empty is still posted.
    if (!deviceID || !util)
        return;
    util->postMessage("Noti_SettingsChangedForConference",
                      base::Dictionary { { "Param_SettingsChangedForConferenceType", type },
                                         { "Param_SettingsChangedForConferenceValue", *deviceID } });
}

void VPDeviceStatusHelper::showNoMicErrorNotification()
{
    popUpAudioTip(deviceTipText("Vela can't detect your Microphone. Please check the Microphone setup."), kTipNoDevice);
}

void VPDeviceStatusHelper::showNewMicFoundNotification()
{
    // Read once and used twice, so the tip and the headset helper get the same name even if the
    // selection changes in between.
    const std::optional<std::string> name = getDefaultMicrophoneName();
    popUpAudioTip(deviceTipText("Your default microphone has changed to %@ and will now be used.", name), kTipNewDefault);
    if (auto headset = VMUIInterfaceBridge::sharedBridge()->vmPExternalDeviceHelper())
        headset->updateDefaultMicName(name.value_or(""));
}

void VPDeviceStatusHelper::showMicErrorNotification()
{
    popUpAudioTip(deviceTipText("Your microphone %@ is not working. Please go to Settings to try a different one.",
                                getDefaultMicrophoneName()),
                  kTipNotWorking);
}

// The message is a fixed token that skips the localized lookup, and both microphone and speaker
// updates send it.
void VPDeviceStatusHelper::listUpdateNotification() { popUpAudioTip("DEVICE_LIST_UPDATED", kTipListUpdated); }

void VPDeviceStatusHelper::showNoVoiceErrorNotification()
{
    popUpAudioTip(deviceTipText("Vela can't detect the sound from your Microphone %@.", getDefaultMicrophoneName()),
                  kTipNoVoice);
}

void VPDeviceStatusHelper::showUnmuteSelfReminder()
{
    // Looked up by a key, not by its English text, so deviceTipText does not fit here.
    popUpAudioTip(VPBundleHelper::localizedString("LN_Mute_Self_Remind_Tip_542"), kTipUnmuteReminder);
}

void VPDeviceStatusHelper::showNoSpeakerErrorNotification()
{
    // Shares type 0 with the missing microphone, so only the text tells the two apart.
    popUpAudioTip(deviceTipText("Vela can't detect your Speaker. Please check the Speaker setup."), kTipNoDevice);
}

// Unlike the microphone's counterpart, this does not inform the headset helper.
void VPDeviceStatusHelper::showNewSpeakerFoundNotification()
{
    popUpAudioTip(deviceTipText("Your default speaker has changed to %@ and will now be used.", getDefaultSpeakerName()),
                  kTipNewDefault);
}

void VPDeviceStatusHelper::showSpeakerErrorNotification()
{
    popUpAudioTip(deviceTipText("Your speaker %@ is not working. Please go to Settings to try a different one.",
                                getDefaultSpeakerName()),
                  kTipNotWorking);
}

// The call to the phone helper carries no device, which is why the speaker's handler can simply
// reuse this one.
void VPDeviceStatusHelper::onMicSelectedChanged()
{
    if (VMSIPCallHelper* sip = sipCallHelper())
        sip->onAudioDeviceUpdated();
}

void VPDeviceStatusHelper::onSpeakerSelectedChanged() { onMicSelectedChanged(); }

void VPDeviceStatusHelper::cleanupSelectedAudioDevice()
{
    VMSIPCallHelper* sip = sipCallHelper();
    // A phone call still needs the device, so only a flag is set and the release is left to the
    // end of the call. Without a phone helper, or outside a call, the device is released at once.
    if (sip && sip->isInSIPCall()) {
        sip->setIsNeedCleanupAudioWhenCallEnd(true);
        return;
    }
    if (IQorAudioAPI* audio = getAudioApi())
        audio->ReleaseSelectedAudioDevice();
}

// Default here means the record marked as selected in the list at this moment.
std::optional<std::string> VPDeviceStatusHelper::getDefaultMicrophoneName() { return selectedDeviceField(true, DeviceField::Name); }

std::optional<std::string> VPDeviceStatusHelper::getDefaultSpeakerName() { return selectedDeviceField(false, DeviceField::Name); }

std::optional<std::string> VPDeviceStatusHelper::getSelectedMicrophoneDeviceID()
{
    return selectedDeviceField(true, DeviceField::Identifier);
}

std::optional<std::string> VPDeviceStatusHelper::getSelectedSpeakerDeviceID()
{
    return selectedDeviceField(false, DeviceField::Identifier);
}

bool VPDeviceStatusHelper::isCoreAudioJustKilled()
{
    // Asked of the in-meeting module's data at each call; nothing is remembered here.
    return VMUIInterfaceBridge::sharedBridge()->vmpMTData().getEventValueForType(2, 30).boolValue();
}

// The free function selectedDeviceField calls this too, so it has to stay public and static.
IQorAudioAPI* VPDeviceStatusHelper::getAudioApi() { return VMPTHelper::getAudioApi(); }

// The pointer is borrowed and may be null; callers test it and use it at once instead of storing
// it.
VMSIPCallHelper* VPDeviceStatusHelper::sipCallHelper()
{
    return ptmanagers::sipCallHelper().get();
}
