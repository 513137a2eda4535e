/*
 * Opens one vendor's HID device on the main run loop and holds the reference that output goes
 * through. initHidManager has to succeed before findHidDevice can list anything; closeHidDevice
 * then lets go of the device and hidExit of the manager, each on its own. m_deviceMutex guards
 * only the m_device reference, so the calls on the device are made outside the lock, except for
 * the open query in isOpen.
 */
#include "phone/vvhost/CHidDeviceConnection.h"

#include "base/RunLoop.h"

namespace VV {

bool CHidDeviceConnection::initHidManager(uint32_t vendorID)
{
    m_vendorID = vendorID;
    m_manager = devices::HIDManager::create();
    m_manager->setDeviceMatching(base::Dictionary { { devices::kHIDVendorIDKey, static_cast<int64_t>(vendorID) } });
    m_manager->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
    if (m_manager->open() != devices::kIOReturnSuccess) {
        // Drops the manager again, so a later findHidDevice sees none and returns false.
        hidExit();
        return false;
    }
    return true;
}

bool CHidDeviceConnection::findHidDevice(const Chooser& chooser, InputHandler input, RemovalHandler removal)
{
    if (!m_manager)
        return false;
    for (const auto& device : m_manager->copyDevices()) {
        const base::Value vendor = device->getProperty(devices::kHIDVendorIDKey);
        if (!vendor.isNumber() || vendor.longLongValue() != static_cast<int64_t>(m_vendorID) || !chooser(device))
            continue;
        if (device->open() != devices::kIOReturnSuccess)
            return false;
        // Moving the handlers inside the loop is sound only because this pass returns.
        device->registerInputReportCallback(kInputBufferSize, std::move(input));
        device->registerRemovalCallback(std::move(removal));
        device->scheduleWithRunLoop(base::RunLoop::main(), base::kDefaultRunLoopMode);
        std::lock_guard lock(m_deviceMutex);
        m_device = device;
        return true;
    }
    return false;
}

void CHidDeviceConnection::closeHidDevice()
{
    devices::HIDDeviceRef device;
    {
        std::lock_guard lock(m_deviceMutex);
        // Emptying m_device first makes a second close do nothing and stops new sends before the
        // device is shut down.
        device = std::move(m_device);
    }
    if (!device)
        return;
    device->registerInputReportCallback(0, nullptr);
    device->registerRemovalCallback(nullptr);
    device->unscheduleFromRunLoop();
    device->close();
}

void CHidDeviceConnection::hidExit()
{
    if (!m_manager)
        return;
    m_manager->unscheduleFromRunLoop();
    m_manager->close();
    m_manager.reset();
}

void CHidDeviceConnection::sendOutputReport(const uint8_t* data, size_t length) const
{
    if (!data || length == 0)
        return;
    devices::HIDDeviceRef device;
    {
        std::lock_guard lock(m_deviceMutex);
        // A local reference lets setReport run without holding up closeHidDevice or isOpen.
        device = m_device;
    }
    if (device)
        device->setReport(devices::HIDReportType::Output, data[0], data, length);
}

bool CHidDeviceConnection::isOpen() const
{
    std::lock_guard lock(m_deviceMutex);
    return m_device && m_device->isOpen();
}

} // namespace VV
