#pragma once

#include "phone/vvhost/CHidreportAnalyzer.h"
#include "phone/vvhost/CThreadedHidControl.h"

// Any telephony headset or phone of a vendor for which the module carries a
// built-in report description: the analyser says where its hook switch,
// phone-mute button and lights are, and the reports are composed from that.
class CHiddeviceControl final : public VV::CThreadedHidControl {
public:
    static CHiddeviceControl* CreateInstance(IHostDeviceSink* sink, uint32_t vendorID)
    {
        return createStarted<CHiddeviceControl>(sink, vendorID);
    }
    ~CHiddeviceControl() override { Uninit(); }

    void SendState(VVState state, void* value) override;
    uint32_t productID() const { return m_productID; }
    const CHidreportAnalyzer& analyzer() const { return m_analyzer; }

private:
    friend class VV::CHidControlBase;
    explicit CHiddeviceControl(uint32_t vendorID) : CThreadedHidControl(vendorID) { }

    bool acceptDevice(const devices::HIDDeviceRef& device) override;
    void startDevice() override { sendCap(device_cap_mute_off); }
    void handleInputReport(const uint8_t* report, size_t length) override;
    void writeItem(int32_t item) override;
    void sendCap(device_cap cap);

    hiddeviceinfo m_deviceInfo;
    uint32_t m_productID { 0 };
    CHidreportAnalyzer m_analyzer;
};
