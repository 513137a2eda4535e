#pragma once

#include "phone/VVHostExports.h"

namespace VV {

// The device host: owns one device control at a time, chosen by plugin id
// (the general control first, the vendor's own as the fallback), forwards
// the client's mute and call states to it while its device is present, and
// turns the control's reports into the caller's callbacks. Used from the
// main thread only; it takes no lock.
class CVVHostHidImp final : public IVVHost, public IHostDeviceSink {
public:
    static constexpr size_t kPluginIDSize = 256;

    CVVHostHidImp() = default;
    ~CVVHostHidImp() override;
    CVVHostHidImp(const CVVHostHidImp&) = delete;
    CVVHostHidImp& operator=(const CVVHostHidImp&) = delete;

    bool Init(IVVHostCallback* callback);

    void SetTargetPluginID(const char* pluginId) override;
    void SendCommand(VVCommand command, void* value) override;
    void SendState(VVState state, void* value) override;
    bool GetCurState(VVState state, void* out) override;
    bool StartSync() override;

    void OnMute() override;
    void OnUnmute() override;
    void OnCallPickup() override;
    void OnCallHangup() override;
    void OnDeviceRemoved() override;

    bool isActive() const { return m_active; }
    bool isGeneral() const { return m_general; }
    const char* pluginID() const { return m_pluginID; }
    IDeviceHidControl* control() const { return m_control; }

private:
    void destroyControl();
    void sendMuteState(unsigned char muted);

    IVVHostCallback* m_callback { nullptr };
    IDeviceHidControl* m_control { nullptr };
    char m_pluginID[kPluginIDSize] {};
    bool m_active { false };
    bool m_general { false };
};

} // namespace VV
