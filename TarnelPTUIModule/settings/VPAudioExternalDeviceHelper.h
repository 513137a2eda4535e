#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "VCommonUI/VMExternalDeviceHelperProtocol.h"
#include "base/Object.h"

class VPAudioExternalDeviceMgr;

// The bridge between the headset device host and the client: it picks the
// supported headset whose name occurs in the microphone's name, passes the
// client's mute and call state to it, and turns its buttons into client
// actions (mute the meeting or the phone call, answer an incoming meeting
// call, leave the meeting). The Settings window makes the one helper and
// publishes it on the shared interface bridge.
class VPAudioExternalDeviceHelper : public base::Object, public VMExternalDeviceHelperProtocol {
public:
    // Supported device name and plugin id, in the device host's table order.
    using DeviceList = std::vector<std::pair<std::string, std::string>>;

    static std::shared_ptr<VPAudioExternalDeviceHelper> create();
    ~VPAudioExternalDeviceHelper() override;

    void updateDefaultMicName(const std::string& micName) override;
    void setDeviceMicMuted(bool muted) override;
    bool isDeviceMicMuted() override;
    bool isUsingExternalDevice() override;
    void setDeviceCallState(uint32_t state) override;
    void syncMeetingAudioStatus2Device() override;
    void syncSIPAudioStatus2Device() { }
    void syncDeviceStatus2MRK() { }

    // The device's buttons, from the companion.
    void onAudioMuted(bool muted);
    void onCallAccepted();
    void onCallDeclined();
    void cleanup();

    const DeviceList& deviceDictionary() const { return m_deviceDictionary; }
    const std::optional<std::string>& externalDeviceID() const { return m_externalDeviceID; }

private:
    VPAudioExternalDeviceHelper() = default;
    void init();
    void initDeviceDictionary();
    void setTargetPluginID();
    void delayResetDeviceCallState();

    std::unique_ptr<VPAudioExternalDeviceMgr> m_externalDeviceMgr;
    DeviceList m_deviceDictionary;
    std::optional<std::string> m_externalDeviceID;
};
