#pragma once

#include <cstdint>
#include <string>

// The headset helper that the pre-meeting module publishes on the bridge, so
// that the in-meeting module can pass it the meeting's microphone and call
// state without linking the pre-meeting module.
class VMExternalDeviceHelperProtocol {
public:
    virtual ~VMExternalDeviceHelperProtocol() = default;

    // Chooses the supported device whose name matches the default microphone.
    virtual void updateDefaultMicName(const std::string& micName) = 0;
    virtual void setDeviceMicMuted(bool muted) = 0;
    virtual bool isDeviceMicMuted() = 0;
    virtual bool isUsingExternalDevice() = 0;
    // 0 an incoming call rings, 1 in a call, 2 no call.
    virtual void setDeviceCallState(uint32_t state) = 0;
    virtual void syncMeetingAudioStatus2Device() = 0;
};
