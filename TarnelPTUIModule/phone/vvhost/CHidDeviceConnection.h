#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>

#include "devices/HIDManager.h"

namespace VV {

// A device control's hold on one HID device: a HID manager matching the
// vendor, scheduled on the main run loop, and the device it opened. Output
// reports may be sent from any thread (the writer threads do); the rest runs
// on the main thread. Controls share it with work they queue elsewhere, so
// that such work outliving the control finds the device closed, never a
// destroyed control.
class CHidDeviceConnection {
public:
    using Chooser = std::function<bool(const devices::HIDDeviceRef& device)>;
    using InputHandler = devices::HIDDevice::InputReportCallback;
    using RemovalHandler = devices::HIDDevice::RemovalCallback;

    static constexpr size_t kInputBufferSize = 4096;

    bool initHidManager(uint32_t vendorID);
    // Opens the first device of the vendor that the chooser takes; when it
    // cannot be opened no other device is tried.
    bool findHidDevice(const Chooser& chooser, InputHandler input, RemovalHandler removal);
    void closeHidDevice();
    void hidExit();

    // The report id is the first byte; failures are dropped.
    void sendOutputReport(const uint8_t* data, size_t length) const;
    void sendOutputReport(std::initializer_list<uint8_t> bytes) const { sendOutputReport(bytes.begin(), bytes.size()); }
    bool isOpen() const;

private:
    uint32_t m_vendorID { 0 };
    devices::HIDManagerRef m_manager;
    mutable std::mutex m_deviceMutex;
    devices::HIDDeviceRef m_device;
};

} // namespace VV
