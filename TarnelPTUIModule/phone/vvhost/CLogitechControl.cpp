/*
 * Speaks several Logitech report formats, picked by the product type that acceptDevice derives
 * from the product id. Mute goes out through SetMuteState and call states through writeItem, while
 * button bytes pass through handleButtons, which deals with the hook before the mute key.
 * m_lastKey holds the previous button byte, so that some types react to a change and not to a key
 * being held.
 */
#include "phone/vvhost/CLogitechControl.h"

#include <array>
#include <mutex>

namespace {

constexpr uint8_t kLogitechButtonsReport = 0x08;
constexpr size_t kLogitechButtonsLength = 2;
constexpr uint8_t kLogitechType2Report = 0x02;
constexpr size_t kLogitechType2Length = 5;
constexpr size_t kLogitechType2MuteLength = 17;
constexpr uint8_t kLogitechMuteBit = 0x10;

uint8_t logitechMuteByte(bool muted) { return muted ? 1 : 0; }

} // namespace

uint8_t CLogitechControl::productTypeFor(uint32_t productID)
{
    switch (productID) {
    case 0x084C:
    case 0x0866:
    case 0x0867:
        return 1;
    case 0x0A49:
        return 2;
    case 0x0A56:
        return 3;
    case 0x0A46:
        return 4;
    // An unlisted product is no error: type 0 has report formats of its own below.
    default:
        return 0;
    }
}

bool CLogitechControl::acceptDevice(const devices::HIDDeviceRef& device)
{
    const base::Value product = device->getProperty(devices::kHIDProductIDKey);
    m_productType = productTypeFor(product.isNumber() ? static_cast<uint32_t>(product.longLongValue()) : 0);
    // Takes whatever device it is offered; the product only decides the format.
    return true;
}

void CLogitechControl::SetMuteState(uint8_t mute)
{
    const bool muted = mute == 1;
    m_muted = muted;
    switch (m_productType) {
    case 0:
        sendReport({ 0x09, mute });
        break;
    case 1: {
        const int32_t call = m_callState;
        // Type 1 has mute and call state in one byte, so a mute report has to repeat the call
        // part: muted gives 03h in a call and 05h while ringing.
        const uint8_t extra = call == CallStateInCall ? 0x02 : call == CallStateRinging ? 0x04 : 0x00;
        sendReport({ 0x31, static_cast<uint8_t>(logitechMuteByte(muted) + extra) });
        break;
    }
    case 2: {
        std::array<uint8_t, kLogitechType2MuteLength> report {};
        report[0] = kLogitechType2Report;
        report[1] = 0x01;
        // Types 0 and 2 get the caller's byte unchanged; the other types get one derived from
        // muted.
        report[2] = mute;
        sendReport(report.data(), report.size());
        break;
    }
    // Types 3 and 4.
    default:
        sendReport({ 0x17, static_cast<uint8_t>(muted ? 0x02 : 0x00) });
        break;
    }
}

void CLogitechControl::SendState(VVState state, void* value)
{
    if (!value)
        return;
    if (state == VVState_MicMute)
        SetMuteState(*static_cast<const uint8_t*>(value));
    else if (state == VVState_CallState)
        queueCallState(value);
}

void CLogitechControl::toggleMute(bool sendLight)
{
    const bool muted = !m_muted;
    m_muted = muted;
    reportMute(muted);
    // Without sendLight only the owner is told, and no report goes out from here.
    if (sendLight)
        SetMuteState(logitechMuteByte(muted));
}

void CLogitechControl::handleInputReport(const uint8_t* report, size_t length)
{
    if (length == kLogitechType2Length && report[0] == kLogitechType2Report) {
        // The mute key of type 2 comes alone, outside the call-state lock.
        if (m_productType == 2 && (report[2] & 0x01))
            toggleMute(true);
        // Reports of this form end here for every product type, even if only type 2 acts on them.
        return;
    }
    if (!isReport(report, length, kLogitechButtonsReport, kLogitechButtonsLength))
        return;
    std::lock_guard lock(m_stateLock);
    handleButtons(report[1]);
}

void CLogitechControl::handleHook(uint8_t b)
{
    if (m_callState != CallStateRinging)
        return;
    bool pickup = false;
    bool hangup = false;
    // Type 0 acts only when one of the two low bits has changed; 01h then decides. From 00h to 01h
    // picks up, from 01h to 00h hangs up.
    if (m_productType == 0 && (b & 0x03) != (m_lastKey & 0x03)) {
        hangup = !(b & 0x01);
        pickup = !hangup;
    } else if (m_productType == 1) {
        // Bits 80h and 02h mean hang-up even when 01h is set too.
        hangup = (b & 0x82) == 0x82;
        // Both low bits are needed: 03h picks up, while 83h has already counted as hanging up.
        pickup = !hangup && (b & 0x03) == 0x03;
    }
    if (hangup) {
        m_callState = CallStateIdle;
        m_sink->OnCallHangup();
    } else if (pickup) {
        m_callState = CallStateInCall;
        m_sink->OnCallPickup();
    }
}

void CLogitechControl::handleButtons(uint8_t b)
{
    handleHook(b);
    if (m_productType <= 2 && (b & kLogitechMuteBit))
        toggleMute(false);
    // The mute key is bit 01h going from clear to set while 02h stays as it was, so a repeated 01h
    // does not toggle again.
    if ((m_productType == 3 || m_productType == 4) && ((b == 0x01 && m_lastKey == 0x00) || (b == 0x03 && m_lastKey == 0x02)))
        toggleMute(true);
    // Has to come last, since the hook and mute tests above compare with the previous byte.
    m_lastKey = b;
}

void CLogitechControl::writeItem(int32_t item)
{
    // Type 2 is sent no call-state reports.
    if (m_productType == 2)
        return;
    if (m_productType == 1) {
        const uint8_t muted = logitechMuteByte(m_muted);
        if (item == CallStateIdle) {
            sendReport({ 0x31, muted });
        } else if (item == CallStateInCall) {
            // A call starts unmuted, so the byte below carries only the call part.
            m_muted = false;
            sendReport({ 0x31, 0x02 });
        } else if (item == CallStateRinging) {
            // Same encoding as in SetMuteState: 04h while ringing, 05h if also muted.
            sendReport({ 0x31, static_cast<uint8_t>(muted + 0x04) });
        }
    } else if (item == CallStateIdle) {
        sendReport({ 0x17, 0x00 });
        sendReport({ 0x18, 0x00 });
    } else if (item == CallStateInCall) {
        sendReport({ 0x17, 0x01 });
        sendReport({ 0x18, 0x00 });
    } else if (item == CallStateRinging) {
        sendReport({ 0x17, 0x00 });
        sendReport({ 0x20, 0x00 });
        sendReport({ 0x18, 0x01 });
    }
    setCallStateLocked(item);
}
