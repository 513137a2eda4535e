/*
 * Opens the vendor's HID device for a control and filters what arrives from it before the derived
 * class or the sink sees it. Input reports without error go to handleInputReport, and a removal
 * goes to the sink. The sink may be null, so it is tested before each use.
 */
#include "phone/vvhost/CHidControlBase.h"

namespace VV {

bool CHidControlBase::GetCurState(VVState state, void* out)
{
    if (state != VVState_MicMute || !out)
        return false;
    *static_cast<unsigned char*>(out) = m_muted ? 1 : 0;
    return true;
}

bool CHidControlBase::openDevice()
{
    if (!m_hid->initHidManager(m_vendorID))
        return false;
    auto input = [this](devices::IOReturn result, devices::HIDReportType type, uint32_t, const uint8_t* report, size_t length) {
        handleHIDReportInputCallback(result, type, report, length);
    };
    auto removal = [this](devices::IOReturn result) { handleHIDDeviceRemovalCallback(result); };
    auto chooser = [this](const devices::HIDDeviceRef& device) { return acceptDevice(device); };
    if (!m_hid->findHidDevice(chooser, input, removal)) {
        // The manager was already started, so a failed search must shut it down again.
        m_hid->hidExit();
        return false;
    }
    return true;
}

void CHidControlBase::closeDevice()
{
    m_hid->closeHidDevice();
    m_hid->hidExit();
}

void CHidControlBase::handleHIDReportInputCallback(devices::IOReturn result, devices::HIDReportType type, const uint8_t* report, size_t length)
{
    if (result != devices::kIOReturnSuccess || type != devices::HIDReportType::Input || !report || length == 0)
        return;
    handleInputReport(report, length);
}

void CHidControlBase::handleHIDDeviceRemovalCallback(devices::IOReturn result)
{
    if (result == devices::kIOReturnSuccess)
        handleHIDDeviceRemovalCallbackImpl();
}

void CHidControlBase::handleHIDDeviceRemovalCallbackImpl()
{
    if (m_sink)
        m_sink->OnDeviceRemoved();
}

bool CHidControlBase::isReport(const uint8_t* report, size_t length, uint8_t reportID, size_t expected) const
{
    // The length is compared before the first byte is read. The input callback has already dropped
    // null and empty reports.
    return m_sink && length == expected && report[0] == reportID;
}

void CHidControlBase::reportMute(bool muted)
{
    if (!m_sink)
        return;
    if (muted)
        m_sink->OnMute();
    else
        m_sink->OnUnmute();
}

} // namespace VV
