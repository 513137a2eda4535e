/*
 * Represents one HID device, from its description through opening, report traffic and removal.
 * Outgoing and requested reports go straight to the open connection, while input and removal
 * events come from the backend through the delivery channel to the scheduled run loop and then to
 * the registered callbacks. Without a scheduled run loop those events are dropped. The connection
 * is shared under a mutex, so a call in progress can outlast a close.
 */
#include "devices/HIDDevice.h"

#include <algorithm>

#include "DeliveryChannel.h"

namespace devices {

namespace {

base::Value usagePairsValue(const std::vector<HIDUsagePair>& pairs)
{
    base::Array array;
    for (const auto& pair : pairs)
        array.push_back(base::Dictionary { { kHIDDeviceUsagePageKey, pair.usagePage }, { kHIDDeviceUsageKey, pair.usage } });
    return array;
}

// An empty text gives the same null value as an unknown key, so callers see a missing name as a
// missing property.
base::Value textOrNull(const std::string& text) { return text.empty() ? base::Value() : base::Value(text); }

} // namespace

HIDDevice::HIDDevice(HIDDeviceDescription description, std::shared_ptr<HIDBackend> backend)
    : m_description(std::move(description))
    , m_backend(std::move(backend))
    , m_channel(std::make_shared<DeliveryChannel>())
{
}

HIDDevice::~HIDDevice()
{
    // The channel is cut off first, so events produced while the connection closes are dropped
    // instead of queued.
    m_channel->unschedule();
    close();
}

std::shared_ptr<HIDDevice> HIDDevice::create(HIDDeviceDescription description, std::shared_ptr<HIDBackend> backend)
{
    return std::shared_ptr<HIDDevice>(new HIDDevice(std::move(description), std::move(backend)));
}

base::Value HIDDevice::propertyOf(const HIDDeviceDescription& d, std::string_view key)
{
    // A device without usage pairs reports 0 for both primary usage keys.
    HIDUsagePair primary = d.usagePairs.empty() ? HIDUsagePair {} : d.usagePairs.front();
    if (key == kHIDVendorIDKey)
        return d.vendorID;
    if (key == kHIDProductIDKey)
        return d.productID;
    if (key == kHIDVersionNumberKey)
        return d.versionNumber;
    if (key == kHIDPrimaryUsagePageKey)
        return primary.usagePage;
    if (key == kHIDPrimaryUsageKey)
        return primary.usage;
    if (key == kHIDMaxInputReportSizeKey)
        return d.maxInputReportSize;
    if (key == kHIDProductKey)
        return textOrNull(d.product);
    if (key == kHIDManufacturerKey)
        return textOrNull(d.manufacturer);
    if (key == kHIDSerialNumberKey)
        return textOrNull(d.serialNumber);
    if (key == kHIDTransportKey)
        return textOrNull(d.transport);
    if (key == kHIDDeviceUsagePairsKey)
        return usagePairsValue(d.usagePairs);
    if (key == kHIDReportDescriptorKey)
        return base::Bytes(d.reportDescriptor.begin(), d.reportDescriptor.end());
    return {};
}

bool HIDDevice::conformsTo(uint32_t usagePage, uint32_t usage) const
{
    return std::ranges::find(m_description.usagePairs, HIDUsagePair { usagePage, usage }) != m_description.usagePairs.end();
}

HIDConnection::Events HIDDevice::makeEvents()
{
    // The backend's threads hold only the channel and a weak reference: the
    // device is touched on its run loop, never kept alive by a reader thread.
    std::weak_ptr<HIDDevice> weak = weakSelf<HIDDevice>();
    // The handlers share ownership of the channel, so a backend thread can still post to it after
    // the device has gone.
    auto channel = m_channel;
    HIDConnection::Events events;
    events.input = [weak, channel](std::vector<uint8_t> report) {
        channel->post([weak, report = std::move(report)] {
            if (auto device = weak.lock())
                device->handleInput(report);
        });
    };
    events.removed = [weak, channel] {
        channel->post([weak] {
            if (auto device = weak.lock())
                device->deviceWasRemoved();
        });
    };
    return events;
}

IOReturn HIDDevice::open()
{
    // Removal is final: this object cannot be opened again. Opening an open device, by contrast,
    // succeeds and keeps the present connection.
    if (m_removed)
        return kIOReturnNoDevice;
    if (isOpen())
        return kIOReturnSuccess;
    if (!m_backend)
        return kIOReturnNoDevice;
    std::unique_ptr<HIDConnection> connection;
    IOReturn result = m_backend->open(m_description, makeEvents(), connection);
    if (result != kIOReturnSuccess)
        return result;
    // The lock covers only the store, so the backend's open call runs without it.
    std::lock_guard lock(m_mutex);
    m_connection = std::move(connection);
    return kIOReturnSuccess;
}

IOReturn HIDDevice::close()
{
    // The connection is moved out under the lock but let go only after the lock is released, so
    // its destructor never runs with the mutex held. A second close finds nothing and returns not
    // open.
    std::shared_ptr<HIDConnection> dropped;
    {
        std::lock_guard lock(m_mutex);
        dropped = std::move(m_connection);
    }
    return dropped ? kIOReturnSuccess : kIOReturnNotOpen;
}

bool HIDDevice::isOpen() const { return connection() != nullptr; }

std::shared_ptr<HIDConnection> HIDDevice::connection() const
{
    std::lock_guard lock(m_mutex);
    return m_connection;
}

void HIDDevice::registerInputReportCallback(size_t bufferSize, InputReportCallback callback)
{
    m_inputBufferSize = bufferSize;
    m_inputCallback = std::move(callback);
}

void HIDDevice::registerRemovalCallback(RemovalCallback callback) { m_removalCallback = std::move(callback); }

void HIDDevice::scheduleWithRunLoop(base::RunLoop* runLoop, std::string mode) { m_channel->schedule(runLoop, std::move(mode)); }

void HIDDevice::unscheduleFromRunLoop() { m_channel->unschedule(); }

IOReturn HIDDevice::setReport(HIDReportType type, uint32_t reportID, const uint8_t* data, size_t length)
{
    if (!data && length > 0)
        return kIOReturnBadArgument;
    // This copy keeps the connection alive until the call returns, even if another thread closes
    // the device meanwhile.
    auto open = connection();
    return open ? open->setReport(type, reportID, data, length) : kIOReturnNotOpen;
}

IOReturn HIDDevice::getReport(HIDReportType type, uint32_t reportID, uint8_t* buffer, size_t& length)
{
    if (!buffer)
        return kIOReturnBadArgument;
    auto open = connection();
    return open ? open->getReport(type, reportID, buffer, length) : kIOReturnNotOpen;
}

void HIDDevice::handleInput(const std::vector<uint8_t>& report)
{
    // The open state is tested again here because a report may have been queued before the device
    // was closed.
    if (!m_inputCallback || report.empty() || !isOpen())
        return;
    // The id byte is read but stays in the data. For the bytes 3, 10, 20 with report ids in use,
    // the callback gets id 3 and length 3; a buffer size of 2 cuts the length to 2, and a size of
    // 0 sets no limit.
    uint32_t reportID = m_description.usesReportIDs ? report.front() : 0;
    size_t length = m_inputBufferSize ? std::min(report.size(), m_inputBufferSize) : report.size();
    auto callback = m_inputCallback; // the callback may register another one
    callback(kIOReturnSuccess, HIDReportType::Input, reportID, report.data(), length);
}

void HIDDevice::deviceWasRemoved()
{
    // The exchange lets only the first notice through, so the removal callback runs at most once.
    if (m_removed.exchange(true))
        return;
    // Closing comes first, so the callback already sees a closed device.
    close();
    if (auto callback = m_removalCallback)
        callback(kIOReturnSuccess);
}

} // namespace devices
