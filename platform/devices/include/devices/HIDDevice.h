#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/Object.h"
#include "base/RunLoop.h"
#include "base/Value.h"
#include "devices/HIDBackend.h"

namespace devices {

class DeliveryChannel;

// One HID device: its properties, and once opened its input reports and the
// reports written to it. Input reports and the removal notice are delivered on
// the run loop the device is scheduled with, in the mode it was scheduled for;
// reports may be written from any thread (device writer threads do).
class HIDDevice : public base::Object {
public:
    // (result, type, report id, report bytes cut to the registered buffer size)
    using InputReportCallback = std::function<void(IOReturn, HIDReportType, uint32_t reportID, const uint8_t* report, size_t length)>;
    using RemovalCallback = std::function<void(IOReturn)>;

    static std::shared_ptr<HIDDevice> create(HIDDeviceDescription description, std::shared_ptr<HIDBackend> backend);
    ~HIDDevice() override;

    const HIDDeviceDescription& description() const { return m_description; }
    // The property under one of the HID keys (numbers, texts, the usage pairs
    // as an array of {DeviceUsagePage, DeviceUsage}); null when unknown.
    base::Value getProperty(std::string_view key) const { return propertyOf(m_description, key); }
    static base::Value propertyOf(const HIDDeviceDescription& description, std::string_view key);
    // True when one of the device's application collections is (page, usage).
    bool conformsTo(uint32_t usagePage, uint32_t usage) const;

    IOReturn open();
    IOReturn close();
    bool isOpen() const;
    // True once the device has been reported gone.
    bool isRemoved() const { return m_removed; }

    void registerInputReportCallback(size_t bufferSize, InputReportCallback callback);
    void registerRemovalCallback(RemovalCallback callback);
    void scheduleWithRunLoop(base::RunLoop* runLoop, std::string mode);
    void unscheduleFromRunLoop();

    IOReturn setReport(HIDReportType type, uint32_t reportID, const uint8_t* data, size_t length);
    IOReturn getReport(HIDReportType type, uint32_t reportID, uint8_t* buffer, size_t& length);

    // Called by the device's manager when the system reports it gone.
    void deviceWasRemoved();

private:
    HIDDevice(HIDDeviceDescription description, std::shared_ptr<HIDBackend> backend);
    std::shared_ptr<HIDConnection> connection() const;
    HIDConnection::Events makeEvents();
    void handleInput(const std::vector<uint8_t>& report);

    HIDDeviceDescription m_description;
    std::shared_ptr<HIDBackend> m_backend;
    mutable std::mutex m_mutex;
    std::shared_ptr<HIDConnection> m_connection;
    InputReportCallback m_inputCallback;
    size_t m_inputBufferSize { 0 };
    RemovalCallback m_removalCallback;
    std::shared_ptr<DeliveryChannel> m_channel;
    std::atomic<bool> m_removed { false };
};

using HIDDeviceRef = std::shared_ptr<HIDDevice>;

} // namespace devices
