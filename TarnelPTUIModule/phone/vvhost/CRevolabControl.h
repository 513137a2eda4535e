#pragma once

#include "phone/vvhost/CHidControlBase.h"

// The Revolabs speakerphone: its buttons come as report 2, but its microphone
// mute is the input mute of its audio device, found by the name RevolabsName.
// It keeps no call state: pick-up and hang-up keys are passed on in any state.
class CRevolabControl final : public VV::CHidControlBase {
public:
    static constexpr uint32_t kVendorID = 10943;

    static CRevolabControl* CreateInstance(IHostDeviceSink* sink) { return createStarted<CRevolabControl>(sink); }
    ~CRevolabControl() override { Uninit(); }

    bool Init(IHostDeviceSink* sink);
    void Uninit();
    void SendCommand(VVCommand command, void* value) override;
    void SendState(VVState state, void* value) override;

private:
    friend class VV::CHidControlBase;
    CRevolabControl() : CHidControlBase(kVendorID) { }

    void handleInputReport(const uint8_t* report, size_t length) override;
    void setMuted(bool muted);

    // The reset runs on a background queue; it holds the device connection,
    // never the control, so a reset still queued when the control goes finds
    // the device closed and sends nothing.
    bool m_sendStateQueue { false };
};
