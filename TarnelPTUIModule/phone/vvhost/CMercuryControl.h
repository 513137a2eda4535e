#pragma once

#include "phone/vvhost/CThreadedHidControl.h"

// The Mercury speakerphone: 3-byte reports. Key 03h followed by key 02h
// toggles the mute; it reports no pick-up or hang-up.
class CMercuryControl final : public VV::CThreadedHidControl {
public:
    static constexpr uint32_t kVendorID = 5310;

    static CMercuryControl* CreateInstance(IHostDeviceSink* sink) { return createStarted<CMercuryControl>(sink); }
    ~CMercuryControl() override { Uninit(); }

    void SendState(VVState state, void* value) override;

private:
    friend class VV::CHidControlBase;
    CMercuryControl() : CThreadedHidControl(kVendorID) { }

    void startDevice() override { sendReport({ 0x17, 0x01, 0x00 }); }
    void handleInputReport(const uint8_t* report, size_t length) override;
    void writeItem(int32_t item) override;
};
