#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "devices/HIDBackend.h"

namespace devices::test {

// HID devices a test scripts: plug and unplug them, send input reports from
// them, and read back what was written to them. Events reach the connection
// on the calling thread, as a backend's reader thread would hand them over.
class FakeHIDBackend final : public HIDBackend {
public:
    struct WrittenReport {
        HIDReportType type;
        uint32_t reportID;
        std::vector<uint8_t> bytes;
        bool operator==(const WrittenReport&) const = default;
    };

    // A telephony headset (page 0Bh, usage 05h) that uses report ids.
    static HIDDeviceDescription headset(std::string path, uint32_t vendorID, uint32_t productID, std::string product);

    // Makes the device present and tells the watchers it arrived.
    void plug(HIDDeviceDescription description);
    // Takes it away: watchers and an open connection are told.
    void unplug(const std::string& path);
    // False when the device is not open.
    bool sendInputReport(const std::string& path, std::vector<uint8_t> report);
    // What open() answers for the device from now on (success by default).
    void setOpenResult(const std::string& path, IOReturn result);
    // What getReport answers for a feature report of the device.
    void setFeatureReport(const std::string& path, uint32_t reportID, std::vector<uint8_t> bytes);

    std::vector<WrittenReport> writtenReports(const std::string& path) const;
    // Waits until the device has had `count` reports written to it, by any
    // thread, for at most `realSeconds`; false on time-out. For writers on
    // threads of their own, without sleeping.
    bool waitForWrittenReports(const std::string& path, size_t count, double realSeconds = 20.0) const;
    bool isOpen(const std::string& path) const;
    int openCount(const std::string& path) const;

    std::vector<HIDDeviceDescription> enumerate() override;
    IOReturn open(const HIDDeviceDescription& device, HIDConnection::Events events,
                  std::unique_ptr<HIDConnection>& connection) override;
    uint64_t watch(WatchCallback callback) override;
    void unwatch(uint64_t token) override;

private:
    class Connection;
    struct Device {
        HIDDeviceDescription description;
        IOReturn openResult { kIOReturnSuccess };
        std::map<uint32_t, std::vector<uint8_t>> featureReports;
        std::vector<WrittenReport> written;
        Connection* connection { nullptr };
        HIDConnection::Events events;
        int openCount { 0 };
    };
    struct State {
        mutable std::mutex mutex;
        mutable std::condition_variable written;
        std::vector<Device> devices;
        Device* find(const std::string& path);
    };

    void notify(DeviceEvent event, const HIDDeviceDescription& description);

    std::shared_ptr<State> m_state { std::make_shared<State>() };
    std::map<uint64_t, WatchCallback> m_watchers;
    uint64_t m_nextToken { 1 };
};

} // namespace devices::test
