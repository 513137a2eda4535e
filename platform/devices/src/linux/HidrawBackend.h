#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "devices/HIDBackend.h"
#include "PollThread.h"

struct udev;
struct udev_device;
struct udev_monitor;

namespace devices {

// The machine's HID devices: the hidraw nodes that udev lists, described from
// their hid parent (ids, report description) and their USB parent (names).
// Enumerating reads sysfs only; a node that cannot be opened shows up when it
// is opened, as a permission or no-device result.
class HidrawBackend final : public HIDBackend {
public:
    HidrawBackend() = default;
    ~HidrawBackend() override;

    std::vector<HIDDeviceDescription> enumerate() override;
    IOReturn open(const HIDDeviceDescription& device, HIDConnection::Events events,
                  std::unique_ptr<HIDConnection>& connection) override;
    uint64_t watch(WatchCallback callback) override;
    void unwatch(uint64_t token) override;

    // The description of one hidraw udev device; nothing when it lacks a node
    // or a hid parent with ids.
    static std::optional<HIDDeviceDescription> describe(udev_device* device);

private:
    void updateMonitor();
    void startMonitor();
    void stopMonitor();
    bool onMonitorReadable();
    void notify(DeviceEvent event, const HIDDeviceDescription& description);

    std::mutex m_mutex;
    std::map<uint64_t, WatchCallback> m_watchers;
    uint64_t m_nextToken { 1 };
    std::mutex m_monitorMutex;
    udev* m_monitorUdev { nullptr };
    udev_monitor* m_monitor { nullptr };
    PollThread m_monitorThread;
};

} // namespace devices
