#pragma once

#include "phone/vvhost/CThreadedHidControl.h"

// Logitech speakerphones and headsets without a built-in report description.
// The product id of the opened device picks one of five report layouts
// (product types 0 to 4).
class CLogitechControl final : public VV::CThreadedHidControl {
public:
    static constexpr uint32_t kVendorID = 1133;

    static CLogitechControl* CreateInstance(IHostDeviceSink* sink) { return createStarted<CLogitechControl>(sink); }
    ~CLogitechControl() override { Uninit(); }

    void SendState(VVState state, void* value) override;
    void SetMuteState(uint8_t mute);
    uint8_t productType() const { return m_productType; }

    static uint8_t productTypeFor(uint32_t productID);

private:
    friend class VV::CHidControlBase;
    CLogitechControl() : CThreadedHidControl(kVendorID) { }

    bool acceptDevice(const devices::HIDDeviceRef& device) override;
    void startDevice() override { SetMuteState(0); }
    void handleInputReport(const uint8_t* report, size_t length) override;
    void handleButtons(uint8_t buttons);
    void handleHook(uint8_t buttons);
    void toggleMute(bool sendLight);
    void writeItem(int32_t item) override;

    uint8_t m_productType { 0 };
};
