#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "base/Object.h"

// The headset bridge: published on the shared interface bridge as its
// external device object, it passes the call state to the current external
// headset, and a headset's pick-up or hang-up to the incoming-call manager
// (acceptCallFromDevice / denyCallFromDevice).
//
// Not built yet: no headset device manager exists, so there is no headset to
// tell and every operation does nothing.
class VPAudioExternalDeviceHelper : public base::Object, public VMExternalDeviceHelperProtocol {
public:
    static std::shared_ptr<VPAudioExternalDeviceHelper> create()
    {
        return std::shared_ptr<VPAudioExternalDeviceHelper>(new VPAudioExternalDeviceHelper());
    }

    void updateDefaultMicName(const std::string& /*micName*/) override { }
    void setDeviceMicMuted(bool /*muted*/) override { }
    bool isDeviceMicMuted() override { return false; }
    bool isUsingExternalDevice() override { return false; }
    // 0 an incoming call rings, 2 ringing ended outside a meeting.
    void setDeviceCallState(uint32_t /*state*/) override { }
    void syncMeetingAudioStatus2Device() override { }

protected:
    VPAudioExternalDeviceHelper() = default;
};
