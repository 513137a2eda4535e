#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>

#include "phone/VVHostExports.h"
#include "phone/vvhost/CHidDeviceConnection.h"

namespace VV {

// What every device control shares: the owner's sink, the device it opened,
// the microphone-mute flag it answers GetCurState with, and the removal
// notice. `muted` is written by the writer threads and by the main thread,
// hence atomic.
class CHidControlBase : public IDeviceHidControl {
public:
    void SendCommand(VVCommand, void*) override { }
    bool GetCurState(VVState state, void* out) override;
    bool StartSync() override { return true; }

    // Makes a control of class T and starts it; null when the sink is null,
    // memory runs out or the start fails.
    template <class T, class... Args>
    static T* createStarted(IHostDeviceSink* sink, Args... args)
    {
        if (!sink)
            return nullptr;
        T* control = new (std::nothrow) T(args...);
        if (control && !control->Init(sink)) {
            delete control;
            control = nullptr;
        }
        return control;
    }
    static void DestroyInstance(IDeviceHidControl* control) { delete control; }

protected:
    explicit CHidControlBase(uint32_t vendorID) : m_vendorID(vendorID) { }

    // Opens the first device of the vendor that acceptDevice takes, with the
    // input and removal handlers on the main run loop.
    bool openDevice();
    void closeDevice();
    virtual bool acceptDevice(const devices::HIDDeviceRef&) { return true; }
    // A report that is an input report delivered without error.
    virtual void handleInputReport(const uint8_t* report, size_t length) = 0;

    void handleHIDReportInputCallback(devices::IOReturn result, devices::HIDReportType type, const uint8_t* report, size_t length);
    void handleHIDDeviceRemovalCallback(devices::IOReturn result);
    void handleHIDDeviceRemovalCallbackImpl();

    // True when the report has the length and leading report id, and a sink is set.
    bool isReport(const uint8_t* report, size_t length, uint8_t reportID, size_t expected) const;
    void sendReport(std::initializer_list<uint8_t> bytes) const { m_hid->sendOutputReport(bytes); }
    void sendReport(const uint8_t* bytes, size_t length) const { m_hid->sendOutputReport(bytes, length); }
    // Tells the sink of a toggled mute.
    void reportMute(bool muted);

    const uint32_t m_vendorID;
    IHostDeviceSink* m_sink { nullptr };
    std::shared_ptr<CHidDeviceConnection> m_hid { std::make_shared<CHidDeviceConnection>() };
    std::atomic<bool> m_muted { false };
};

} // namespace VV
