/*
 * Finds the HID devices that fit a set of matching dictionaries and reports their arrival and
 * removal through callbacks. open() subscribes to the backend, whose events are posted through the
 * delivery channel to handleEvent(), and then feeds the devices already present into that same
 * method. Two tables keyed by device path hold the state: m_devices has the device object handed
 * out for a path, and m_announced has the paths already counted as matched. Matching is tested
 * when an arrival is handled, so dictionaries set after open() affect later arrivals and
 * copyDevices(), not arrivals already handled.
 */
#include "devices/HIDManager.h"

#include <algorithm>
#include <utility>

#include "DeliveryChannel.h"

namespace devices {

namespace {

// Page and usage must fit the same pair. A device with pairs (1, 6) and (12, 1) does not match
// page 1 with usage 1, although both numbers occur in it. If either key is given, a device without
// usage pairs cannot match.
bool usageMatches(const HIDDeviceDescription& device, const base::Dictionary& matching)
{
    const base::Value* page = matching.find(kHIDDeviceUsagePageKey);
    const base::Value* usage = matching.find(kHIDDeviceUsageKey);
    if (!page && !usage)
        return true;
    return std::ranges::any_of(device.usagePairs, [&](const HIDUsagePair& pair) {
        return (!page || (page->isNumber() && page->unsignedIntValue() == pair.usagePage))
            && (!usage || (usage->isNumber() && usage->unsignedIntValue() == pair.usage));
    });
}

} // namespace

HIDManager::HIDManager()
    : m_backend(HIDBackend::current())
    , m_channel(std::make_shared<DeliveryChannel>())
{
}

HIDManager::~HIDManager()
{
    m_channel->unschedule();
    close();
}

std::shared_ptr<HIDManager> HIDManager::create() { return std::shared_ptr<HIDManager>(new HIDManager()); }

// The keys are joined by "and", so an empty dictionary matches every device. The two usage keys
// are left to usageMatches(), because they have to be tested together.
bool HIDManager::deviceMatches(const HIDDeviceDescription& device, const base::Dictionary& matching)
{
    for (const auto& key : matching.keys()) {
        if (key == kHIDDeviceUsagePageKey || key == kHIDDeviceUsageKey)
            continue;
        base::Value property = HIDDevice::propertyOf(device, key);
        if (property.isNull() || !(property == matching[key]))
            return false;
    }
    return usageMatches(device, matching);
}

// No dictionary at all means every device matches; a given one becomes the only candidate.
void HIDManager::setDeviceMatching(std::optional<base::Dictionary> matching)
{
    m_matchAll = !matching.has_value();
    m_matchings.clear();
    if (matching)
        m_matchings.push_back(std::move(*matching));
}

// Entries that are not dictionaries are dropped. An array that leaves none matches no device,
// because m_matchAll is off and any_of over an empty list is false.
void HIDManager::setDeviceMatchingMultiple(const base::Array& matchings)
{
    m_matchAll = false;
    m_matchings.clear();
    for (const auto& value : matchings)
        if (const auto* dictionary = value.dictionary())
            m_matchings.push_back(*dictionary);
}

bool HIDManager::matches(const HIDDeviceDescription& device) const
{
    return m_matchAll || std::ranges::any_of(m_matchings, [&](const base::Dictionary& m) { return deviceMatches(device, m); });
}

HIDDeviceRef HIDManager::deviceFor(const HIDDeviceDescription& description)
{
    // Looking up a new path inserts an empty entry, which the next lines fill. Callers get the
    // same object for a path until it is removed, and a device that later reuses the path gets a
    // new one.
    auto& device = m_devices[description.path];
    if (!device || device->isRemoved())
        device = HIDDevice::create(description, m_backend);
    return device;
}

std::vector<HIDDeviceRef> HIDManager::copyDevices()
{
    std::vector<HIDDeviceRef> devices;
    if (!m_backend)
        return devices;
    for (const auto& description : m_backend->enumerate())
        if (matches(description))
            devices.push_back(deviceFor(description));
    return devices;
}

void HIDManager::registerDeviceMatchingCallback(DeviceCallback callback) { m_matchingCallback = std::move(callback); }

void HIDManager::registerDeviceRemovalCallback(DeviceCallback callback) { m_removalCallback = std::move(callback); }

void HIDManager::scheduleWithRunLoop(base::RunLoop* runLoop, std::string mode) { m_channel->schedule(runLoop, std::move(mode)); }

void HIDManager::unscheduleFromRunLoop() { m_channel->unschedule(); }

IOReturn HIDManager::open()
{
    if (isOpen())
        return kIOReturnSuccess;
    if (!m_backend)
        return kIOReturnNoDevice;
    // The weak pointer keeps the subscription from holding the manager alive. The channel is
    // captured separately, so an event can be posted without locking the manager first.
    std::weak_ptr<HIDManager> weak = weakSelf<HIDManager>();
    auto channel = m_channel;
    // Watching starts before the enumeration, so a device plugged in between the two is not
    // missed. It may be reported twice, and m_announced drops the second report.
    m_watchToken = m_backend->watch([weak, channel](HIDBackend::DeviceEvent event, const HIDDeviceDescription& description) {
        channel->post([weak, event, description] {
            if (auto manager = weak.lock())
                manager->handleEvent(event, description);
        });
    });
    // The devices already present count as matched once the manager runs.
    for (const auto& description : m_backend->enumerate())
        handleEvent(HIDBackend::DeviceEvent::Arrived, description);
    return kIOReturnSuccess;
}

IOReturn HIDManager::close()
{
    if (!isOpen())
        return kIOReturnNotOpen;
    m_backend->unwatch(std::exchange(m_watchToken, 0));
    // Forgetting the announced paths lets a later open() report the devices still present again.
    m_announced.clear();
    return kIOReturnSuccess;
}

void HIDManager::handleEvent(HIDBackend::DeviceEvent event, const HIDDeviceDescription& description)
{
    // A removal is looked up by path alone and not matched again, since its description may carry
    // nothing but the path.
    if (event == HIDBackend::DeviceEvent::Removed) {
        auto found = m_devices.find(description.path);
        if (found == m_devices.end())
            return;
        // This reference keeps the device alive once its table entry is erased.
        HIDDeviceRef device = found->second;
        m_devices.erase(found);
        // The erase count tells whether the device was ever counted as matched. One handed out
        // only by copyDevices() is still marked as removed, but causes no callback.
        bool announced = m_announced.erase(description.path) > 0;
        device->deviceWasRemoved();
        if (announced && m_removalCallback && isOpen())
            m_removalCallback(kIOReturnSuccess, device);
        return;
    }
    // The path is recorded only when the device matches, because the insertion is not reached
    // otherwise. A failed insertion means the arrival was already handled.
    if (!matches(description) || !m_announced.insert(description.path).second)
        return;
    HIDDeviceRef device = deviceFor(description);
    if (m_matchingCallback)
        m_channel->post([weak = weakSelf<HIDManager>(), device] {
            // The manager may have been closed, destroyed or given another callback since the
            // post, so all three are checked at delivery.
            auto manager = weak.lock();
            if (manager && manager->isOpen() && manager->m_matchingCallback)
                manager->m_matchingCallback(kIOReturnSuccess, device);
        });
}

} // namespace devices
