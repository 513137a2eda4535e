#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "devices/HIDTypes.h"
#include "devices/IOReturn.h"

namespace devices {

// One opened device. Its events arrive on a thread of the backend's choosing;
// once the connection is destroyed no event arrives any more.
class HIDConnection {
public:
    struct Events {
        // A whole input report, with its report id byte when the device uses ids.
        std::function<void(std::vector<uint8_t> report)> input;
        // The device went away; no event follows.
        std::function<void()> removed;
    };

    virtual ~HIDConnection() = default;

    // Thread-safe. `data` holds the report as the device expects it, starting
    // with its report id byte when `reportID` is not 0.
    virtual IOReturn setReport(HIDReportType type, uint32_t reportID, const uint8_t* data, size_t length) = 0;
    // Reads a feature (or input) report into `buffer`; `length` is the buffer's
    // size on entry and the report's on return.
    virtual IOReturn getReport(HIDReportType type, uint32_t reportID, uint8_t* buffer, size_t& length) = 0;
};

// Where HID devices come from: the hidraw devices of the machine for
// programs, scripted devices for tests.
class HIDBackend {
public:
    enum class DeviceEvent { Arrived, Removed };
    // A removed device's description may hold only its path.
    using WatchCallback = std::function<void(DeviceEvent, const HIDDeviceDescription&)>;

    virtual ~HIDBackend() = default;

    virtual std::vector<HIDDeviceDescription> enumerate() = 0;
    // On success `connection` is set and events start to flow.
    virtual IOReturn open(const HIDDeviceDescription& device, HIDConnection::Events events,
                          std::unique_ptr<HIDConnection>& connection) = 0;
    // Devices arriving and leaving, reported on any thread until unwatch().
    virtual uint64_t watch(WatchCallback callback) = 0;
    virtual void unwatch(uint64_t token) = 0;

    static std::shared_ptr<HIDBackend> current();
    // Null restores the machine's devices.
    static void setBackendForTesting(std::shared_ptr<HIDBackend> backend);
};

} // namespace devices
