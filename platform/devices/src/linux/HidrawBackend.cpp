/*
 * Lists, opens and watches hidraw devices through libudev. enumerate() and the monitor's arrivals
 * both use describe(), which takes the IDs from the parent HID device and the usages from its
 * report descriptor. watch() and unwatch() edit the watcher map and then let updateMonitor() start
 * or stop the monitor thread to suit. m_mutex guards the watchers and m_monitorMutex the monitor's
 * start and stop; where both are needed, m_monitorMutex is taken first. Watcher callbacks run on
 * the monitor thread.
 */
#include "HidrawBackend.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <libudev.h>
#include <poll.h>

#include "base/Log.h"
#include "CText.h"
#include "devices/HIDReportDescriptor.h"
#include "HidrawConnection.h"
#include "HidrawFormat.h"

namespace devices {

namespace {

constexpr const char* kHidrawLog = "devices.hid";

std::vector<uint8_t> readReportDescriptor(udev_device* hid)
{
    // If the file cannot be opened, the iterators are at the end at once and the result is empty.
    std::ifstream file(textOf(udev_device_get_syspath(hid)) + "/report_descriptor", std::ios::binary);
    return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
}

uint32_t hexAttribute(udev_device* device, const char* name)
{
    const char* text = device ? udev_device_get_sysattr_value(device, name) : nullptr;
    // The text is read as hexadecimal, so "0110" gives 0x110, which is 272. A missing attribute
    // gives 0.
    return text ? static_cast<uint32_t>(std::strtoul(text, nullptr, 16)) : 0;
}

void fillNames(HIDDeviceDescription& description, udev_device* hid)
{
    udev_device* usb = udev_device_get_parent_with_subsystem_devtype(hid, "usb", "usb_device");
    if (usb) {
        description.manufacturer = textOf(udev_device_get_sysattr_value(usb, "manufacturer"));
        description.product = textOf(udev_device_get_sysattr_value(usb, "product"));
        description.serialNumber = textOf(udev_device_get_sysattr_value(usb, "serial"));
        description.versionNumber = hexAttribute(usb, "bcdDevice");
    }
    // The HID properties fill in what the USB device did not give, or both fields if there is no
    // USB parent. Each field falls back on its own, so a USB product name can go with a HID_UNIQ
    // serial number.
    if (description.product.empty())
        description.product = textOf(udev_device_get_property_value(hid, "HID_NAME"));
    if (description.serialNumber.empty())
        description.serialNumber = textOf(udev_device_get_property_value(hid, "HID_UNIQ"));
}

} // namespace

HidrawBackend::~HidrawBackend()
{
    std::lock_guard monitorLock(m_monitorMutex);
    stopMonitor();
}

std::optional<HIDDeviceDescription> HidrawBackend::describe(udev_device* device)
{
    const char* node = udev_device_get_devnode(device);
    // libudev ties the parent to `device`: it gets no unref of its own and must not be used after
    // the device is released.
    udev_device* hid = udev_device_get_parent_with_subsystem_devtype(device, "hid", nullptr);
    if (!node || !hid)
        return std::nullopt;
    auto id = parseHidId(textOf(udev_device_get_property_value(hid, "HID_ID")));
    if (!id)
        return std::nullopt;
    HIDDeviceDescription description;
    description.path = node;
    description.vendorID = id->vendor;
    description.productID = id->product;
    description.transport = transportName(id->bus);
    fillNames(description, hid);
    description.reportDescriptor = readReportDescriptor(hid);
    auto summary = summarizeReportDescriptor(description.reportDescriptor);
    description.usagePairs = std::move(summary.applicationCollections);
    description.usesReportIDs = summary.usesReportIDs;
    description.maxInputReportSize = summary.maxInputReportSize;
    return description;
}

std::vector<HIDDeviceDescription> HidrawBackend::enumerate()
{
    std::vector<HIDDeviceDescription> devices;
    udev* context = udev_new();
    if (!context)
        return devices;
    udev_enumerate* enumeration = udev_enumerate_new(context);
    if (enumeration && udev_enumerate_add_match_subsystem(enumeration, "hidraw") >= 0
        && udev_enumerate_scan_devices(enumeration) >= 0) {
        udev_list_entry* entry = nullptr;
        udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumeration))
        {
            udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
            if (!device)
                continue;
            if (auto description = describe(device))
                devices.push_back(std::move(*description));
            // The description holds its own copies of the text, so it outlives the device.
            udev_device_unref(device);
        }
    }
    if (enumeration)
        udev_enumerate_unref(enumeration);
    udev_unref(context);
    return devices;
}

IOReturn HidrawBackend::open(const HIDDeviceDescription& device, HIDConnection::Events events,
                             std::unique_ptr<HIDConnection>& connection)
{
    // The general error stands unless HidrawConnection::open() puts another value in `result`.
    IOReturn result = kIOReturnError;
    connection = HidrawConnection::open(device.path, std::move(events), result);
    return result;
}

uint64_t HidrawBackend::watch(WatchCallback callback)
{
    uint64_t token;
    {
        // The lock ends before updateMonitor(), which takes m_monitorMutex and then m_mutex.
        // Calling it with m_mutex held would reverse that order and could deadlock.
        std::lock_guard lock(m_mutex);
        token = m_nextToken++;
        m_watchers[token] = std::move(callback);
    }
    updateMonitor();
    return token;
}

void HidrawBackend::unwatch(uint64_t token)
{
    {
        std::lock_guard lock(m_mutex);
        m_watchers.erase(token);
    }
    updateMonitor();
}

// The monitor runs while anyone watches. Its thread takes the watcher lock to
// report, so starting and stopping it happen under a lock of their own.
void HidrawBackend::updateMonitor()
{
    std::lock_guard monitorLock(m_monitorMutex);
    bool wanted;
    {
        // The watchers are read with m_monitorMutex already held. When watch() and unwatch()
        // overlap, the call that gets here last sees the final map, and the monitor ends up as
        // that map requires.
        std::lock_guard lock(m_mutex);
        wanted = !m_watchers.empty();
    }
    if (wanted && !m_monitorThread.isRunning())
        startMonitor();
    else if (!wanted)
        stopMonitor();
}

void HidrawBackend::startMonitor()
{
    // Without a udev daemon no event comes; the monitor then stays quiet.
    m_monitorUdev = udev_new();
    m_monitor = m_monitorUdev ? udev_monitor_new_from_netlink(m_monitorUdev, "udev") : nullptr;
    // The steps run in order and stop at the first failure. The filter is set before receiving is
    // enabled, so events of other subsystems are not queued. On failure stopMonitor() releases
    // whatever was made.
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(m_monitor) < 0
        || !m_monitorThread.start(udev_monitor_get_fd(m_monitor), POLLIN, [this](short) { return onMonitorReadable(); })) {
        base::Log::debug(kHidrawLog, "device arrivals and removals are not watched: no udev monitor");
        stopMonitor();
    }
}

void HidrawBackend::stopMonitor()
{
    // The thread stops first, because onMonitorReadable() uses m_monitor on it.
    m_monitorThread.stop();
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_monitorUdev)
        udev_unref(m_monitorUdev);
    // Clearing the pointers makes a repeated call harmless, such as the destructor's after a
    // failed start.
    m_monitor = nullptr;
    m_monitorUdev = nullptr;
}

bool HidrawBackend::onMonitorReadable()
{
    udev_device* device = udev_monitor_receive_device(m_monitor);
    if (!device)
        return true;
    std::string action = textOf(udev_device_get_action(device));
    // Other udev actions, such as "change", are ignored.
    if (action == "add") {
        if (auto description = describe(device))
            notify(DeviceEvent::Arrived, *description);
    } else if (action == "remove") {
        // Only the path is filled in, because the device's attributes may already be gone.
        // HIDManager finds the device by that path.
        HIDDeviceDescription gone;
        gone.path = textOf(udev_device_get_devnode(device));
        if (!gone.path.empty())
            notify(DeviceEvent::Removed, gone);
    }
    udev_device_unref(device);
    return true;
}

void HidrawBackend::notify(DeviceEvent event, const HIDDeviceDescription& description)
{
    std::vector<WatchCallback> callbacks;
    {
        std::lock_guard lock(m_mutex);
        // The callbacks are copied so that they run without m_mutex, which leaves other threads
        // free to add or remove watchers meanwhile. A watcher removed after the copy can still
        // hear this one event.
        for (const auto& [token, callback] : m_watchers)
            callbacks.push_back(callback);
    }
    for (const auto& callback : callbacks)
        callback(event, description);
}

} // namespace devices
