#pragma once

#include "phone/vvhost/CThreadedHidControl.h"

// Jabra speakerphones and headsets without a built-in report description:
// report 2 of 3 bytes both ways. Key 01h picks up and 10h hangs up a ringing
// call; 07h toggles the mute during a call.
class CJabraControl final : public VV::CThreadedHidControl {
public:
    static constexpr uint32_t kVendorID = 2830;

    static CJabraControl* CreateInstance(IHostDeviceSink* sink) { return createStarted<CJabraControl>(sink); }
    ~CJabraControl() override { Uninit(); }

    void SendState(VVState state, void* value) override;

private:
    friend class VV::CHidControlBase;
    CJabraControl() : CThreadedHidControl(kVendorID) { }

    void handleInputReport(const uint8_t* report, size_t length) override;
    void writeItem(int32_t item) override;
    void sendMuteLight(bool muted);
};
