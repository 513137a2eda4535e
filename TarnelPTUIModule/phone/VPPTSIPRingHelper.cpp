/*
 * Plays three tones through the conference audio object, which is looked up afresh on each call,
 * and keeps one sound handle per tone. The key tone and the hang-up tone share one path that plays
 * a bundled resource once. The calling tone loops by reaction: a successful start stores its
 * handle and raises a flag, and an end-of-playback report for that handle starts it again until
 * the flag is lowered.
 */
#include "phone/VPPTSIPRingHelper.h"

#include "base/CodeBundle.h"
#include "business/IQorAudioAPI.h"
#include "core/VMPTHelper.h"
#include "qorlib/QorString.h"

namespace {

constexpr uint32_t kSIPRingPlaybackEnded = 1;
constexpr int32_t kSIPRingPlayOnce = 0;

// The resource `name` of the application: its resource folder and the name
// joined by a slash.
std::string sipRingResourcePath(const char* name)
{
    // An empty bundle path leaves just the slash and the name, such as "/dtmf_a".
    const std::filesystem::path bundle = base::CodeBundle::mainBundlePath();
    const std::string resources = bundle.empty() ? std::string() : (bundle / "Contents" / "Resources").string();
    return resources + "/" + name;
}

} // namespace

std::shared_ptr<VPPTSIPRingHelper> VPPTSIPRingHelper::create()
{
    std::shared_ptr<VPPTSIPRingHelper> helper(new VPPTSIPRingHelper());
    helper->reset();
    return helper;
}

VPPTSIPRingHelper::~VPPTSIPRingHelper() { VPPTSIPRingHelper::cleanUp(); }

IQorAudioAPI* VPPTSIPRingHelper::audioApi() { return VMPTHelper::getAudioApi(); }

void VPPTSIPRingHelper::playOnceIfAudible(const char* name, uint32_t& handle)
{
    IQorAudioAPI* audio = audioApi();
    if (!audio)
        return;
    // Stopping comes before the volume check, so a press at low volume still cuts off the previous
    // tone. At a volume of exactly 0.1 nothing plays and the handle stays kNoSoundHandle.
    if (handle != kNoSoundHandle) {
        audio->StopSound(handle);
        handle = kNoSoundHandle;
    }
    float volume = 0;
    if (!audio->GetSpeakerVolume(volume, 0) || volume <= kDialPadMinimumVolume)
        return;
    audio->PlaySound(Qor::CStringT<char>(sipRingResourcePath(name).c_str()), handle, kSIPRingPlayOnce);
}

void VPPTSIPRingHelper::playOnceDialPadRinging() { playOnceIfAudible(kDialPadSoundName, m_dtmfHandle); }

void VPPTSIPRingHelper::playOnceHangUpRinging() { playOnceIfAudible(kHangUpSoundName, m_hangupRingHandle); }

void VPPTSIPRingHelper::startCallingRing()
{
    IQorAudioAPI* audio = audioApi();
    if (!audio)
        return;
    if (m_callRingHandle != kNoSoundHandle) {
        audio->StopSound(m_callRingHandle);
        m_callRingHandle = kNoSoundHandle;
    }
    if (audio->PlayRingSound(Qor::CStringT<char>(""), m_callRingHandle, kCallingRingSoundType) == 1)
        m_isCallRingPlaying = true;
}

void VPPTSIPRingHelper::schedule2PlayCallingRing() { startCallingRing(); }

void VPPTSIPRingHelper::onAudioDeviceStatusChanged(uint32_t status, uint32_t handle)
{
    // The handle test keeps the end of a key or hang-up tone from restarting the calling tone.
    if (status == kSIPRingPlaybackEnded && m_isCallRingPlaying && handle == m_callRingHandle)
        schedule2PlayCallingRing();
}

void VPPTSIPRingHelper::stopCallingRing()
{
    // Lowered before StopSound, so an end report caused by the stop cannot start the tone again.
    m_isCallRingPlaying = false;
    IQorAudioAPI* audio = audioApi();
    if (audio && m_callRingHandle != kNoSoundHandle)
        audio->StopSound(m_callRingHandle);
    if (audio)
        m_callRingHandle = kNoSoundHandle;
}

void VPPTSIPRingHelper::reset()
{
    m_dtmfHandle = kNoSoundHandle;
    m_callRingHandle = kNoSoundHandle;
    m_hangupRingHandle = kNoSoundHandle;
    m_isCallRingPlaying = false;
}

void VPPTSIPRingHelper::cleanUp() { reset(); }
