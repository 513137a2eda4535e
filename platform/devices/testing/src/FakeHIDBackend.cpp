/*
 * Simulates pluggable HID devices, found by path in a state shared between the backend and its
 * connections. A test plugs a device, code under test opens it, and reports then flow both ways:
 * input through the events given to open, output into a list of written reports. Callbacks run
 * after the state's mutex is released, so they can call back into the backend. Because connections
 * share the state, they can outlive the backend.
 */
#include "devices/test/FakeHIDBackend.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace devices::test {

// Holds the path instead of a device pointer and looks the device up on each call, so after an
// unplug its calls return kIOReturnNoDevice.
class FakeHIDBackend::Connection final : public HIDConnection {
public:
    Connection(std::shared_ptr<State> state, std::string path)
        : m_state(std::move(state))
        , m_path(std::move(path))
    {
    }

    ~Connection() override
    {
        std::lock_guard lock(m_state->mutex);
        // A later open of the same path may have taken the device over. Comparing with this keeps
        // an old connection from closing the newer one.
        if (Device* device = m_state->find(m_path); device && device->connection == this) {
            device->connection = nullptr;
            device->events = {};
        }
    }

    IOReturn setReport(HIDReportType type, uint32_t reportID, const uint8_t* data, size_t length) override
    {
        std::lock_guard lock(m_state->mutex);
        Device* device = m_state->find(m_path);
        if (!device)
            return kIOReturnNoDevice;
        // The bytes are copied, so the caller's buffer need not outlive the call.
        device->written.push_back({ type, reportID, std::vector<uint8_t>(data, data + length) });
        // Wakes waitForWrittenReports, which counts the reports again.
        m_state->written.notify_all();
        return kIOReturnSuccess;
    }

    IOReturn getReport(HIDReportType, uint32_t reportID, uint8_t* buffer, size_t& length) override
    {
        std::lock_guard lock(m_state->mutex);
        Device* device = m_state->find(m_path);
        if (!device)
            return kIOReturnNoDevice;
        auto found = device->featureReports.find(reportID);
        if (found == device->featureReports.end())
            return kIOReturnUnsupported;
        // On entry length is the buffer's capacity, on return the bytes copied. Room for 2 with 5
        // stored gives the first 2 and no error.
        length = std::min(length, found->second.size());
        std::memcpy(buffer, found->second.data(), length);
        return kIOReturnSuccess;
    }

private:
    std::shared_ptr<State> m_state;
    std::string m_path;
};

// The caller must hold the mutex, and use the pointer only while it does, since plug and unplug
// change the list.
FakeHIDBackend::Device* FakeHIDBackend::State::find(const std::string& path)
{
    auto found = std::ranges::find_if(devices, [&](const Device& d) { return d.description.path == path; });
    return found == devices.end() ? nullptr : &*found;
}

HIDDeviceDescription FakeHIDBackend::headset(std::string path, uint32_t vendorID, uint32_t productID, std::string product)
{
    HIDDeviceDescription description;
    description.path = std::move(path);
    description.vendorID = vendorID;
    description.productID = productID;
    description.product = std::move(product);
    description.transport = "USB";
    description.usagePairs = { { kHIDPageTelephony, kHIDUsageTelephonyHeadset }, { kHIDPageConsumer, 0x01 } };
    description.usesReportIDs = true;
    description.maxInputReportSize = 3;
    return description;
}

void FakeHIDBackend::plug(HIDDeviceDescription description)
{
    {
        std::lock_guard lock(m_state->mutex);
        // A path already plugged in is left as it is, and no second arrival is sent.
        if (m_state->find(description.path))
            return;
        Device device;
        // Copied, not moved, because the notice below still needs the description.
        device.description = description;
        m_state->devices.push_back(std::move(device));
    }
    notify(DeviceEvent::Arrived, description);
}

void FakeHIDBackend::unplug(const std::string& path)
{
    HIDConnection::Events events;
    {
        std::lock_guard lock(m_state->mutex);
        Device* device = m_state->find(path);
        if (!device)
            return;
        // The events are saved first because the device is erased before they run. A callback that
        // looks the device up finds it gone.
        events = device->events;
        if (device->connection)
            device->connection = nullptr;
        std::erase_if(m_state->devices, [&](const Device& d) { return d.description.path == path; });
    }
    if (events.removed)
        events.removed();
    // The removal notice has just the path filled in, so watchers must match on that.
    HIDDeviceDescription gone;
    gone.path = path;
    notify(DeviceEvent::Removed, gone);
}

// False means the device is absent or not open. An open device without an input handler still
// gives true.
bool FakeHIDBackend::sendInputReport(const std::string& path, std::vector<uint8_t> report)
{
    HIDConnection::Events events;
    {
        std::lock_guard lock(m_state->mutex);
        Device* device = m_state->find(path);
        if (!device || !device->connection)
            return false;
        events = device->events;
    }
    if (events.input)
        events.input(std::move(report));
    return true;
}

// Needs a plugged device: an unknown path is ignored, and the setting goes when the device is
// unplugged.
void FakeHIDBackend::setOpenResult(const std::string& path, IOReturn result)
{
    std::lock_guard lock(m_state->mutex);
    if (Device* device = m_state->find(path))
        device->openResult = result;
}

void FakeHIDBackend::setFeatureReport(const std::string& path, uint32_t reportID, std::vector<uint8_t> bytes)
{
    std::lock_guard lock(m_state->mutex);
    if (Device* device = m_state->find(path))
        device->featureReports[reportID] = std::move(bytes);
}

std::vector<FakeHIDBackend::WrittenReport> FakeHIDBackend::writtenReports(const std::string& path) const
{
    std::lock_guard lock(m_state->mutex);
    Device* device = m_state->find(path);
    return device ? device->written : std::vector<WrittenReport> {};
}

bool FakeHIDBackend::isOpen(const std::string& path) const
{
    std::lock_guard lock(m_state->mutex);
    Device* device = m_state->find(path);
    return device && device->connection;
}

// Counts successful opens and does not fall when a connection closes.
int FakeHIDBackend::openCount(const std::string& path) const
{
    std::lock_guard lock(m_state->mutex);
    Device* device = m_state->find(path);
    return device ? device->openCount : 0;
}

std::vector<HIDDeviceDescription> FakeHIDBackend::enumerate()
{
    std::lock_guard lock(m_state->mutex);
    std::vector<HIDDeviceDescription> descriptions;
    for (const auto& device : m_state->devices)
        descriptions.push_back(device.description);
    return descriptions;
}

IOReturn FakeHIDBackend::open(const HIDDeviceDescription& description, HIDConnection::Events events,
                              std::unique_ptr<HIDConnection>& connection)
{
    std::lock_guard lock(m_state->mutex);
    Device* device = m_state->find(description.path);
    if (!device)
        return kIOReturnNoDevice;
    // A refused open leaves connection, events and the count untouched.
    if (device->openResult != kIOReturnSuccess)
        return device->openResult;
    auto opened = std::make_unique<Connection>(m_state, description.path);
    // A second open replaces the first, so input reports go to the newest connection.
    device->connection = opened.get();
    device->events = std::move(events);
    ++device->openCount;
    connection = std::move(opened);
    return kIOReturnSuccess;
}

uint64_t FakeHIDBackend::watch(WatchCallback callback)
{
    uint64_t token = m_nextToken++;
    m_watchers[token] = std::move(callback);
    return token;
}

void FakeHIDBackend::unwatch(uint64_t token) { m_watchers.erase(token); }

void FakeHIDBackend::notify(DeviceEvent event, const HIDDeviceDescription& description)
{
    // Iterating over a copy lets a callback add or remove watchers. One removed during the loop is
    // still called this time.
    auto watchers = m_watchers;
    for (const auto& [token, callback] : watchers)
        callback(event, description);
}

} // namespace devices::test

namespace devices::test {

// Waits in real time until at least count reports are written, and returns false on timeout.
// Enough earlier reports make it return at once.
bool FakeHIDBackend::waitForWrittenReports(const std::string& path, size_t count, double realSeconds) const
{
    std::unique_lock lock(m_state->mutex);
    return m_state->written.wait_for(lock, std::chrono::duration<double>(realSeconds), [&] {
        // Looked up afresh on each check, because the device may be unplugged while the wait has
        // released the lock.
        const Device* device = m_state->find(path);
        return device && device->written.size() >= count;
    });
}

} // namespace devices::test
