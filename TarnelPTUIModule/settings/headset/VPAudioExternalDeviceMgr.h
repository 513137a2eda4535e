#pragma once

#include <cstdint>
#include <memory>

#include "phone/VVHostExports.h"

class VPAudioExternalDeviceHelper;

// The headset helper's companion: the device host's callback, which owns the
// device host and hands the device's buttons to the helper on the main run loop.
class VPAudioExternalDeviceMgr final : public IVVHostCallback {
public:
    explicit VPAudioExternalDeviceMgr(std::weak_ptr<VPAudioExternalDeviceHelper> helper);
    ~VPAudioExternalDeviceMgr() override;

    IVVHost* host() const { return m_host; }
    void setHost(IVVHost* host) { m_host = host; }

    void OnCallControl(int action, void* value) override;
    void OnStateChanged(VVState state, const void* value) override;

private:
    IVVHost* m_host { nullptr };
    std::weak_ptr<VPAudioExternalDeviceHelper> m_helper;
};
