/*
 * Plays the ring through the audio interface and repeats it by way of two flags. onAudioChanged()
 * only marks that a sound has ended; the timer set up in create() sees the mark and plays again,
 * or resets everything once the time limit has passed. stopRinging() ends the sound and the cycle,
 * while cleanUp() also cancels the timer.
 */
#include "core/system/VPPTAudioRingHelper.h"

#include "business/IQorAudioAPI.h"
#include "core/PTManagers.h"
#include "core/VMPTHelper.h"
#include "core/VPDeviceStatusHelper.h"
#include "core/VPLoader.h"
#include "settings/VMSettingWindowController.h"

std::shared_ptr<VPPTAudioRingHelper> VPPTAudioRingHelper::create()
{
    auto helper = std::shared_ptr<VPPTAudioRingHelper>(new VPPTAudioRingHelper());
    helper->initTimer();
    helper->reset();
    return helper;
}

VPPTAudioRingHelper::~VPPTAudioRingHelper() { cleanUp(); }

void VPPTAudioRingHelper::initTimer()
{
    // A weak reference, so the repeating timer does not keep the helper alive.
    std::weak_ptr<VPPTAudioRingHelper> weak = self<VPPTAudioRingHelper>();
    m_timer.timer(static_cast<double>(0.2f), true, [weak](base::Timer&) {
        if (auto helper = weak.lock())
            helper->onTimer();
    });
}

void VPPTAudioRingHelper::startRinging()
{
    ringing();
    // Set here and not in ringing(), so repeats do not extend the limit.
    m_ringingStartingTime = base::Date::now();
}

void VPPTAudioRingHelper::ringing()
{
    IQorAudioAPI* audio = getAudioAPI();
    if (!audio)
        return;
    m_ringingStarted = true;
    // Cleared before playing, so one reported end leads to one repeat.
    m_needRepeatPlaying = false;
    if (m_ringHandle != kNoRingHandle)
        audio->StopSound(m_ringHandle);
    audio->PlaySound("", m_ringHandle, 1);
}

void VPPTAudioRingHelper::onTimer()
{
    if (!m_ringingStarted || !m_needRepeatPlaying || !m_ringingStartingTime)
        return;
    // Reached only after a sound has ended, so a ring begun at 59.9 s is not cut off at 60 s; its
    // end then leads to the reset.
    if (base::Date::now().timeIntervalSinceDate(*m_ringingStartingTime) > kRepeatLimitSeconds) {
        reset();
        return;
    }
    m_needRepeatPlaying = false;
    ringing();
}

void VPPTAudioRingHelper::stopRinging()
{
    IQorAudioAPI* audio = getAudioAPI();
    if (!audio)
        return;
    if (m_ringHandle != kNoRingHandle) {
        audio->StopSound(m_ringHandle);
        VMSettingWindowController* settings = getSettingWindowController();
        VPDeviceStatusHelper* deviceStatus = settings ? settings->deviceStatus() : nullptr;
        // With the settings window open, its device selection is left alone.
        if (deviceStatus && !settings->isWindowVisible())
            deviceStatus->cleanupSelectedAudioDevice();
    }
    reset();
}

void VPPTAudioRingHelper::onAudioChanged(uint32_t param, uint32_t)
{
    if (param == 1)
        m_needRepeatPlaying = true;
}

void VPPTAudioRingHelper::reset()
{
    m_ringingStarted = false;
    m_needRepeatPlaying = false;
    m_ringingStartingTime.reset();
    m_ringHandle = kNoRingHandle;
}

void VPPTAudioRingHelper::cleanUp()
{
    m_timer.cancelAll();
    reset();
}

IQorConfMgrAPI* VPPTAudioRingHelper::getConfAPI() { return VMPTHelper::getConfApi(); }

IQorAudioAPI* VPPTAudioRingHelper::getAudioAPI() { return VMPTHelper::getAudioApi(); }

VMSettingWindowController* VPPTAudioRingHelper::getSettingWindowController()
{
    auto root = ptmanagers::loader();
    return root ? root->getAudioSettingSink() : nullptr;
}
