#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Object.h"
#include "base/RunLoop.h"
#include "base/Value.h"
#include "devices/HIDDevice.h"

namespace devices {

class DeliveryChannel;

// Finds the HID devices that match a description and follows them as they
// come and go. Matching dictionaries use the HID property keys; a device
// matches a dictionary when every key's value equals the device's property
// (DeviceUsagePage and DeviceUsage match any of its application collections).
// The manager hands out one device object per device for as long as it lives.
// Opening the manager starts the arrival and removal callbacks, on the run
// loop it is scheduled with; it does not open the devices themselves, which
// their users open one by one.
class HIDManager : public base::Object {
public:
    using DeviceCallback = std::function<void(IOReturn, const HIDDeviceRef&)>;

    static std::shared_ptr<HIDManager> create();
    ~HIDManager() override;

    // No dictionary matches every device.
    void setDeviceMatching(std::optional<base::Dictionary> matching);
    // A device matches when it matches any of the dictionaries.
    void setDeviceMatchingMultiple(const base::Array& matchings);
    // The devices present now that match, in the system's order.
    std::vector<HIDDeviceRef> copyDevices();

    // Called for every matching device present when the manager opens, then
    // for each one that arrives.
    void registerDeviceMatchingCallback(DeviceCallback callback);
    void registerDeviceRemovalCallback(DeviceCallback callback);
    void scheduleWithRunLoop(base::RunLoop* runLoop, std::string mode);
    void unscheduleFromRunLoop();

    IOReturn open();
    IOReturn close();
    bool isOpen() const { return m_watchToken != 0; }

    // True when `device` matches `matching` (an empty dictionary matches all).
    static bool deviceMatches(const HIDDeviceDescription& device, const base::Dictionary& matching);

private:
    HIDManager();
    bool matches(const HIDDeviceDescription& device) const;
    HIDDeviceRef deviceFor(const HIDDeviceDescription& description);
    void handleEvent(HIDBackend::DeviceEvent event, const HIDDeviceDescription& description);

    std::shared_ptr<HIDBackend> m_backend;
    std::shared_ptr<DeliveryChannel> m_channel;
    std::vector<base::Dictionary> m_matchings;
    bool m_matchAll { true };
    std::map<std::string, HIDDeviceRef> m_devices;
    // Devices the matching callback has been told of since the manager opened.
    std::set<std::string> m_announced;
    DeviceCallback m_matchingCallback;
    DeviceCallback m_removalCallback;
    uint64_t m_watchToken { 0 };
};

using HIDManagerRef = std::shared_ptr<HIDManager>;

} // namespace devices
