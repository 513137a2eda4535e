/*
 * Receives the device host's callbacks, picks out pick-up, hang-up and mute changes, and passes
 * them to the helper on the main thread. The helper is held weakly, so an event that arrives after
 * it is gone is dropped. Other actions and states are ignored.
 */
#include "settings/headset/VPAudioExternalDeviceMgr.h"

#include <functional>

#include "base/RunLoop.h"
#include "settings/VPAudioExternalDeviceHelper.h"

namespace {

constexpr int kHeadsetCallPickedUp = 0;
constexpr int kHeadsetCallHungUp = 1;

// Runs at once on the main thread; from another thread, on the main run loop.
void onHeadsetMainThread(const std::weak_ptr<VPAudioExternalDeviceHelper>& helper,
                         std::function<void(VPAudioExternalDeviceHelper&)> work)
{
    auto run = [helper, work = std::move(work)] {
        if (auto strong = helper.lock())
            work(*strong);
    };
    if (base::RunLoop::isMainThread())
        run();
    else
        base::RunLoop::main()->post(std::move(run));
}

} // namespace

VPAudioExternalDeviceMgr::VPAudioExternalDeviceMgr(std::weak_ptr<VPAudioExternalDeviceHelper> helper)
    : m_helper(std::move(helper))
{
}

VPAudioExternalDeviceMgr::~VPAudioExternalDeviceMgr()
{
    // The host was created with this object as its callback, so it has to be destroyed before the
    // object itself goes away.
    if (m_host)
        DestroyVVHost(m_host);
    m_host = nullptr;
    m_helper.reset();
}

void VPAudioExternalDeviceMgr::OnCallControl(int action, void*)
{
    if (action == kHeadsetCallPickedUp)
        onHeadsetMainThread(m_helper, [](VPAudioExternalDeviceHelper& helper) { helper.onCallAccepted(); });
    else if (action == kHeadsetCallHungUp)
        onHeadsetMainThread(m_helper, [](VPAudioExternalDeviceHelper& helper) { helper.onCallDeclined(); });
}

void VPAudioExternalDeviceMgr::OnStateChanged(VVState state, const void* value)
{
    if (state != VVState_MicMute || !value)
        return;
    // Read now and captured by value: the posted work may run after this callback has returned,
    // when the host's pointer need no longer be valid.
    const bool muted = *static_cast<const unsigned char*>(value) != 0;
    onHeadsetMainThread(m_helper, [muted](VPAudioExternalDeviceHelper& helper) { helper.onAudioMuted(muted); });
}
