/*
 * Plays a test sound on the chosen speaker and repeats it until the test is stopped. onTest works
 * as a toggle: it starts the sound, or ends a test that is running. When the audio side reports
 * the end of the sound through onAudioChanged, startTest is queued on the main loop for the next
 * round. The handle ties such reports to the sound this helper started.
 */
#include "settings/VPSpeakerSettingTestHelper.h"

#include <string_view>

#include "base/RunLoop.h"
#include "business/IQorAudioAPI.h"
#include "core/VMPTHelper.h"
#include "settings/VPAudioSettingSinkProtocol.h"

namespace {

// 30 % of the full volume of 255.
constexpr float kSpeakerTestAudibleVolume = 76.5f;

} // namespace

std::shared_ptr<VPSpeakerSettingTestHelper> VPSpeakerSettingTestHelper::create(
    std::weak_ptr<VPAudioSettingSinkProtocol> sink)
{
    std::shared_ptr<VPSpeakerSettingTestHelper> helper(new VPSpeakerSettingTestHelper());
    helper->m_sink = std::move(sink);
    helper->reset();
    return helper;
}

void VPSpeakerSettingTestHelper::onTest(const std::optional<std::string>& speakerId)
{
    // On a press that stops the test this id is dropped again by reset.
    m_speakerID = speakerId;
    if (m_isInTesting) {
        stopTest();
        return;
    }
    startTest();
    resetSpkVolume();
}

void VPSpeakerSettingTestHelper::onAudioChanged(uint32_t value, uint32_t handle)
{
    // Reports for other sounds carry another handle and are ignored.
    if (value != 1 || handle != m_ringHandle)
        return;
    if (auto sink = m_sink.lock())
        sink->onSpeakerLevelChanged(0);
    if (!m_isInTesting)
        return;
    // The sound is started again from the main loop, also while a modal
    // panel or a tracking loop runs, so that it repeats until "Stop".
    std::weak_ptr<VPSpeakerSettingTestHelper> weak = self<VPSpeakerSettingTestHelper>();
    base::RunLoop::main()->performAfterDelay(
        weak, "startTest", base::Value(), 0,
        [weak] {
            if (auto me = weak.lock())
                me->startTest();
        },
        { base::kDefaultRunLoopMode, base::kModalPanelRunLoopMode, base::kEventTrackingRunLoopMode });
}

void VPSpeakerSettingTestHelper::cleanup()
{
    // A queued restart is cancelled before the test is stopped, or it could start the sound again
    // afterwards.
    base::RunLoop::main()->cancelPerforms(this);
    stopTest();
    m_sink.reset();
}

void VPSpeakerSettingTestHelper::startTest()
{
    // The old sound is stopped first because startPlayingSound overwrites the handle needed to
    // stop it.
    stopPlayingSound();
    startPlayingSound();
}

void VPSpeakerSettingTestHelper::stopTest()
{
    if (!m_isInTesting)
        return;
    stopPlayingSound();
    reset();
}

void VPSpeakerSettingTestHelper::reset()
{
    if (auto sink = m_sink.lock())
        sink->onSpeakerLevelChanged(0);
    // This only forgets the test. A playing sound has to be stopped before, while its handle is
    // still known.
    m_isInTesting = false;
    m_ringHandle = kNoHandle;
    m_speakerID.reset();
}

void VPSpeakerSettingTestHelper::resetSpkVolume()
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    float volume = 0;
    // Only a volume that was read and is exactly 0 is raised; a quiet setting such as 10 is left
    // to the user.
    if (!audio || !audio->GetSpeakerVolume(volume, 1) || volume != 0)
        return;
    audio->SetSpeakerVolume(kSpeakerTestAudibleVolume);
}

void VPSpeakerSettingTestHelper::startPlayingSound()
{
    IQorAudioAPI* audio = VMPTHelper::getAudioApi();
    if (!audio)
        return;
    uint32_t handle = kNoHandle;
    // The handle is kept only when the call returns 1; any other result ends the testing state.
    m_isInTesting = audio->PlayTestRingtone(Qor::CStringT<char>(std::string_view(m_speakerID.value_or(""))), handle, 0) == 1;
    if (m_isInTesting)
        m_ringHandle = handle;
}

void VPSpeakerSettingTestHelper::stopPlayingSound()
{
    if (m_ringHandle == kNoHandle)
        return;
    if (IQorAudioAPI* audio = VMPTHelper::getAudioApi())
        audio->StopTestSound(m_ringHandle);
    // The testing flag is left alone, so startTest can stop one round and begin the next.
    m_ringHandle = kNoHandle;
}
