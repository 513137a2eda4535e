/*
 * Receives audio device callbacks and spreads them to the two ringers, the settings window and the
 * in-meeting module. Status changes are sorted by command: some go over the bridge before the
 * settings window hears of them, others after it, and two of them also renew the echo-cancellation
 * mode. Levels reach the settings window and the bridge, volume only the settings window. Both
 * ringers are made in create and released in cleanUp, so each use tests them for null.
 */
#include "core/VPPTMediaHelper.h"

#include "VCommonUI/VMUIInterfaceBridge.h"
#include "base/Singleton.h"
#include "business/IQorAudioAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTHelper.h"
#include "core/VPLoader.h"
#include "core/system/VPPTAudioRingHelper.h"
#include "phone/VPPTSIPRingHelper.h"
#include "phone/VVHostExports.h"
#include "settings/VMSettingWindowController.h"

namespace {

// Bridge events of type 2 that the media helper sends the in-meeting module.
constexpr int32_t kMediaBridgeType = 2;
constexpr int32_t kMediaRefreshAudio = 3;
constexpr int32_t kMediaSoundChanged = 23;
constexpr int32_t kMediaMicrophoneStatus = 24;
constexpr int32_t kMediaSpeakerStatus = 25;
constexpr int32_t kMediaMicrophoneLevel = 26;
constexpr int32_t kMediaSpeakerLevel = 27;
constexpr int32_t kMediaFurtherValue = 28;

// The instance is made by create on first use, not at program start.
base::Singleton<VPPTMediaHelper>& sharedVPPTMediaHelper()
{
    static base::Singleton<VPPTMediaHelper> instance([] { return VPPTMediaHelper::create(); });
    return instance;
}

// Events that carry no value leave param empty; the receiver then has only the subtype to go by.
void tellMeetingSide(int32_t subType, const base::Value& param = {})
{
    VMUIInterfaceBridge::sharedBridge()->vmpMTData().eventChangedWithType(kMediaBridgeType, subType, param);
}

} // namespace

std::shared_ptr<VPPTMediaHelper> VPPTMediaHelper::create()
{
    auto helper = std::shared_ptr<VPPTMediaHelper>(new VPPTMediaHelper());
    helper->m_ringHelper = VPPTAudioRingHelper::create();
    helper->m_sipRingHelper = VPPTSIPRingHelper::create();
    return helper;
}

VPPTMediaHelper* VPPTMediaHelper::sharedMediaHelper() { return sharedVPPTMediaHelper().get(); }

void VPPTMediaHelper::setSharedForTesting(std::shared_ptr<VPPTMediaHelper> instance) { sharedVPPTMediaHelper().setForTesting(std::move(instance)); }

VPPTMediaHelper::~VPPTMediaHelper() { cleanUp(); }

void VPPTMediaHelper::startRinging()
{
    if (m_ringHelper)
        m_ringHelper->startRinging();
}

void VPPTMediaHelper::stopRinging()
{
    if (m_ringHelper)
        m_ringHelper->stopRinging();
}

// The order is bridge and ringers, settings window, then echo cancellation. Command 0 alerts both
// ringers, sends subtype 23 and reaches the settings window, with no mode change. Command 8
// matches no case in the first step, so the settings window comes first, then subtype 3 goes out
// and the mode is renewed. Command 9 renews the mode without a bridge event.
void VPPTMediaHelper::onDeviceStatusChanged(int32_t command, uint32_t param, uint32_t handle)
{
    tellMeetingBeforeSettings(command, param, handle);
    if (VMSettingWindowController* settings = audioSettingSink())
        settings->onDeviceStatusChanged(command, param, handle);
    if (command == kCommandDeviceChangedRefreshAudio) {
        tellMeetingSide(kMediaRefreshAudio);
        updateAECMode();
    } else if (command == kCommandDeviceChanged) {
        updateAECMode();
    }
}

void VPPTMediaHelper::tellMeetingBeforeSettings(int32_t command, uint32_t param, uint32_t handle)
{
    switch (command) {
    case kCommandSoundChanged:
        if (m_ringHelper)
            m_ringHelper->onAudioChanged(param, handle);
        if (m_sipRingHelper)
            m_sipRingHelper->onAudioDeviceStatusChanged(param, handle);
        tellMeetingSide(kMediaSoundChanged);
        break;
    case kCommandMicrophone:
        tellMeetingSide(kMediaMicrophoneStatus, param);
        break;
    case kCommandSpeaker:
        tellMeetingSide(kMediaSpeakerStatus, param);
        break;
    case kCommandFurtherValue:
        tellMeetingSide(kMediaFurtherValue, param);
        break;
    // Commands 8 and 9 are dealt with by the caller after the settings window; command 3 goes to
    // the settings window alone.
    default:
        break;
    }
}

void VPPTMediaHelper::onMicLevelChanged(uint32_t level)
{
    if (VMSettingWindowController* settings = audioSettingSink())
        settings->onMicLevelChanged(level);
    tellMeetingSide(kMediaMicrophoneLevel, level);
}

void VPPTMediaHelper::onSpeakerLevelChanged(uint32_t level)
{
    if (VMSettingWindowController* settings = audioSettingSink())
        settings->onSpeakerLevelChanged(level);
    tellMeetingSide(kMediaSpeakerLevel, level);
}

void VPPTMediaHelper::onVolumeChange(uint32_t volume, bool isMic)
{
    if (VMSettingWindowController* settings = audioSettingSink())
        settings->onVolumeChange(volume, isMic);
}

void VPPTMediaHelper::updateAECMode()
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    if (!audio)
        return;
    // The names are held in local strings because c_str() points into them and must stay valid
    // during the host call.
    const Qor::CStringT<char> microphone = audio->GetSelectedMicName();
    const Qor::CStringT<char> speaker = audio->GetSelectedSpeakerName();
    // This 0 is what gets set if the host leaves the option unwritten.
    unsigned char option = 0;
    VVHost_GetRecommendAecOption(microphone.c_str(), speaker.c_str(), &option);
    audio->SetAECOption(option);
}

// May run again, as it does in the destructor after an explicit call. The phone ringer is told to
// clean up before it is released, since another owner may keep the object alive.
void VPPTMediaHelper::cleanUp()
{
    m_ringHelper.reset();
    if (m_sipRingHelper)
        m_sipRingHelper->cleanUp();
    m_sipRingHelper.reset();
}

// Looked up for each callback and null without a loader, so callers must test the result.
VMSettingWindowController* VPPTMediaHelper::audioSettingSink()
{
    auto root = ptmanagers::loader();
    return root ? root->getAudioSettingSink() : nullptr;
}
