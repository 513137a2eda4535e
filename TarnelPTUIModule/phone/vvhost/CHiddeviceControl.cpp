/*
 * Runs a headset whose report layout comes from the analyser rather than from fixed bytes.
 * acceptDevice has to take a device first: it fills m_deviceInfo, and sendCap stays silent while
 * the output length there is 0. Mute from the owner is written at once, call states are queued and
 * become light reports in writeItem, and button reports change call state or mute under
 * m_stateLock before the sink hears of them.
 */
#include "phone/vvhost/CHiddeviceControl.h"

#include <array>
#include <mutex>

namespace {

constexpr uint32_t kGeneralLongReportVendorID = 2830;

// The length counts the report id byte, so 3 leaves two data bytes and 2 leaves one.
uint8_t generalReportLengthFor(uint32_t vendorID) { return vendorID == kGeneralLongReportVendorID ? 3 : 2; }

} // namespace

// Only telephony headsets and phones are considered; the first whose
// product has a built-in description is the one.
bool CHiddeviceControl::acceptDevice(const devices::HIDDeviceRef& device)
{
    if (!device->conformsTo(devices::kHIDPageTelephony, devices::kHIDUsageTelephonyHeadset)
        && !device->conformsTo(devices::kHIDPageTelephony, devices::kHIDUsageTelephonyPhone))
        return false;
    const base::Value product = device->getProperty(devices::kHIDProductIDKey);
    // A device without a numeric product id is looked up as product 0.
    m_productID = product.isNumber() ? static_cast<uint32_t>(product.longLongValue()) : 0;
    const uint8_t length = generalReportLengthFor(m_vendorID);
    m_deviceInfo = { length, length, m_vendorID };
    if (m_analyzer.Init(m_deviceInfo, m_productID))
        return true;
    // Puts the output length back to 0, which keeps sendCap quiet after a refused device.
    m_deviceInfo = {};
    return false;
}

void CHiddeviceControl::sendCap(device_cap cap)
{
    if (m_deviceInfo.outputReportLength == 0)
        return;
    std::array<uint8_t, 4> report {};
    const uint8_t length = std::min<uint8_t>(m_deviceInfo.outputReportLength, report.size());
    // WriteOutput can refuse, for instance ring-off when the ring light shares a report with
    // another light; nothing is sent then.
    if (m_analyzer.WriteOutput(report.data(), length, cap))
        sendReport(report.data(), length);
}

void CHiddeviceControl::SendState(VVState state, void* value)
{
    if (!value)
        return;
    if (state == VVState_MicMute) {
        // Only the value 1 mutes; any other byte unmutes.
        const bool muted = *static_cast<const uint8_t*>(value) == 1;
        m_muted = muted;
        sendCap(muted ? device_cap_mute_on : device_cap_mute_off);
    } else if (state == VVState_CallState) {
        queueCallState(value);
    }
}

// The mute button only counts during a call; the light follows when the
// owner sends the new mute state back. Only a ringing device picks up or
// hangs up.
void CHiddeviceControl::handleInputReport(const uint8_t* report, size_t length)
{
    if ((length != 2 && length != 3) || !m_sink)
        return;
    const uint8_t reportID = report[0];
    // The low byte comes first, as in the analyser's masks: bytes 08 01 02 give the value 0201h.
    const uint32_t value = length == 2 ? report[1] : static_cast<uint32_t>(report[1] | (report[2] << 8));
    // Testing and changing the call state under one lock keeps a queued state from slipping in
    // between.
    std::lock_guard lock(m_stateLock);
    if (m_callState == CallStateInCall) {
        if (m_analyzer.CheckMuteInputReport(reportID, value)) {
            const bool muted = !m_muted;
            m_muted = muted;
            reportMute(muted);
        }
    } else if (m_callState == CallStateRinging) {
        if (m_analyzer.CheckHookOffInputReport(reportID, value)) {
            m_callState = CallStateInCall;
            m_sink->OnCallPickup();
        } else if (m_analyzer.CheckHookonInputReport(reportID, value)) {
            m_callState = CallStateIdle;
            m_sink->OnCallHangup();
        }
    }
}

void CHiddeviceControl::writeItem(int32_t item)
{
    switch (item) {
    case CallStateIdle:
        sendCap(device_cap_ring_off);
        sendCap(device_cap_offhook_clear);
        break;
    case CallStateInCall:
        sendCap(device_cap_ring_off);
        sendCap(device_cap_offhook_on);
        break;
    case CallStateRinging:
        sendCap(device_cap_ring_on);
        break;
    default:
        break;
    }
}
